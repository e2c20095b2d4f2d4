#include <windows.h>

#include <cwchar>

#include "platform/font_names.h"
#include "platform/fonts.h"
#include "platform/win32/wide.h"

namespace {

// The reports of the enumeration under way; emptied at the start of each one (enumerations never overlap).
TextArray gReportedNames;
// The system reports a family once for each of its character sets, one report after the other. The collapse
// that follows keeps one of a run of equal names, so only the first of the run is converted and kept.
bool gAnyReport = false;
wchar_t gPreviousReport[LF_FACESIZE];

int CALLBACK CollectFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM) {
    if (gAnyReport && std::wcsncmp(font->lfFaceName, gPreviousReport, LF_FACESIZE) == 0)
        return 1;
    gAnyReport = true;
    std::wcsncpy(gPreviousReport, font->lfFaceName, LF_FACESIZE);
    gReportedNames.Append(Narrow(font->lfFaceName));
    return 1;
}

} // namespace

TextArray EnumerateFontNames() {
    gReportedNames = TextArray();
    gAnyReport = false;
    HDC screen = GetDC(nullptr);
    LOGFONTW all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &all, CollectFaceName, 0, 0);
    ReleaseDC(nullptr, screen);
    TextArray names = CollapseAndReverse(gReportedNames);
    gReportedNames = TextArray();
    return names;
}
