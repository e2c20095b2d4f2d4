/*
 * Keeps SampleFormat's size in step with the size box: both of its events read the text again and
 * drop any fraction, so 10.5 becomes 10.
 */
#include "app/globals.h"
#include "app/handlers.h"
#include "app/ui/main_window.h"
#include "platform/controls.h"
#include "platform/number.h"

void UpdateSampleSize() {
    float value;
    {
        Text text = GetText(组合框1);
        value = ToNumber(text.Bytes());
    }
    SampleFormat->sizePoints = TruncateToInt32(value);
}

void OnSizeItemChosen() { UpdateSampleSize(); }

void OnSizeTextEdited() { UpdateSampleSize(); }
