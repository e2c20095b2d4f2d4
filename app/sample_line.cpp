#include "app/globals.h"
#include "app/handlers.h"
#include "app/ui/main_window.h"
#include "platform/rich_text.h"
#include "platform/rtf_to_plain_text.h"

void AppendSampleLine(const Text& fontName) {
    // The copy is made before the old name goes.
    SampleFormat->fontName = Text::Copy(fontName.BytesOrNull());
    int length = RichTextLength(超级编辑框1);
    // Past the end of the content from the second line on (the length counts each break twice): the line goes
    // to the end, in a paragraph of its own.
    SetSelStart(超级编辑框1, length - 1);
    SetSelectionFormat(超级编辑框1, *SampleFormat);
    Text line;
    {
        Text converted = RtfToPlainText(SampleText.Bytes());
        line = JoinTexts({fontName.BytesOrNull(), "：", converted.BytesOrNull(), "\r\n"});
    }
    SetSelText(超级编辑框1, line.Bytes());
}
