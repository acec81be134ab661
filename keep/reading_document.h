#pragma once

#include "reading/birth_entry.h"
#include "reading/sun_sign.h"

#include <QString>

#include <vector>

namespace tavrin {

// One block of a reading as it is kept: printed, saved or copied. Line breaks
// inside a text are '\n'.
struct DocumentBlock {
    enum class Kind {
        Title,      // the reading's title
        Subtitle,   // a line under the title
        Heading,    // opens a section
        Subheading, // opens a part of a section
        Paragraph,  // running text, opening with `lead` as a run-in label
        Verse,      // a poem, line by line, opening with `lead`
        Attribute,  // `lead` is the caption, `text` the value
        Tree,       // the Tree of Life with the reading marked; `text` says what is marked
        Hexagram,   // a card's picture (`hexagram`) and name (`text`); `lead` says whose card
    };

    Kind kind;
    QString text;
    QString lead = {};
    int hexagram = 0;
};

// Everything a reading shows, in reading order, with the name and the date of
// birth it was asked for.
struct ReadingDocument {
    SunSign sign;
    QString title;    // names the reader and the sign
    QString fileName; // proposed when the reading is saved
    std::vector<DocumentBlock> blocks;
};

ReadingDocument ComposeReadingDocument(SunSign sign, const BirthEntry& entry);

} // namespace tavrin
