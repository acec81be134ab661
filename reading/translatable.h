#pragma once

// Marks a text of the engine's tables that a window shows. The engine links
// no Qt, so the mark leaves the text as it is; lupdate reads it as
// QT_TRANSLATE_NOOP, and the window and the paper translate the text where
// they write it, in kReadingContext. The long texts of content/ are not
// marked: a translation ships content files of its own.
#define TAVRIN_TR_NOOP(context, text) text

namespace tavrin {

// The one context of a reading's short values, whichever table they come
// from: the same word reads the same wherever a reading shows it.
inline constexpr auto kReadingContext = "tavrin::Reading";

} // namespace tavrin
