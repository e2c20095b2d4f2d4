#include "app/globals.h"
#include "app/handlers.h"
#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/message_box.h"

void OnPreviewClicked() {
    // Replaced before the empty test, so a refused request leaves no sample text behind.
    SampleText = GetContent(编辑框_输入文本);
    if (SampleText.IsEmpty()) {
        ShowMessageBox("请输入内容！", 0);
        return;
    }
    SetContent(超级编辑框1, "");
    int n = ListItemCount(选择列表框_字体);
    for (int i = 1; i <= n; ++i) {
        int index = i - 1;
        if (!ListIsChecked(选择列表框_字体, index))
            continue;
        Text name = ListItemText(选择列表框_字体, index);
        AppendSampleLine(name);
    }
    FocusControl(超级编辑框1);
}
