#include <cstring>

#include "app/handlers.h"
#include "app/ui/main_window.h"
#include "platform/check_list.h"
#include "platform/fonts.h"
#include "platform/text.h"

void FillFontList(bool doubleByteNames) {
    // Asked before the list is emptied, so it keeps its old items while the system answers.
    TextArray names = EnumerateFontNames();
    ListClear(选择列表框_字体);
    std::size_t n = names.Count();
    for (std::size_t i = 1; i <= n; ++i) {
        const Text& name = names.At(i);
        if (std::strcmp(TextLeft(name.Bytes(), 1).Bytes(), "@") == 0)
            continue;
        int code = CharCodeAt(name.Bytes(), 1);
        bool passes = doubleByteNames ? code < 0 : (code >= 1 && code <= 127);
        if (passes) {
            int index = ListAddItem(选择列表框_字体, name.Bytes(), static_cast<int>(i));
            ListSetChecked(选择列表框_字体, index, true);
        }
    }
}
