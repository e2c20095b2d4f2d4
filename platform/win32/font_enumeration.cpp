#include <windows.h>

#include "platform/font_names.h"
#include "platform/fonts.h"
#include "platform/win32/wide.h"

namespace {

// The reports of the enumeration under way; emptied at the start of each one (enumerations never overlap).
TextArray gReportedNames;

int CALLBACK CollectFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM) {
    gReportedNames.Append(Narrow(font->lfFaceName));
    return 1;
}

} // namespace

TextArray EnumerateFontNames() {
    gReportedNames = TextArray();
    HDC screen = GetDC(nullptr);
    LOGFONTW all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &all, CollectFaceName, 0, 0);
    ReleaseDC(nullptr, screen);
    TextArray names = CollapseAndReverse(gReportedNames);
    gReportedNames = TextArray();
    return names;
}
