#pragma once

#include "keep/reading_document.h"

#include <QLocale>
#include <QPageLayout>

class QPagedPaintDevice;

namespace tavrin {

// The page a reading is laid out on: Letter where the locale measures in US
// units, A4 everywhere else, portrait, with the reading's margins.
QPageLayout ReadingPageLayout(const QLocale& locale = QLocale());

// Lays `document` out on the pages of `device` (a PDF file or a printer) and
// paints it: text as text, the Tree and the hexagram pictures as shapes, a
// heading never alone at the foot of a page, a page number on every page.
// False when the device cannot be painted on.
bool PaintReadingDocument(QPagedPaintDevice& device, const ReadingDocument& document);

} // namespace tavrin
