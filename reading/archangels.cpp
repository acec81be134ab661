/*
 * Holds the ten archangels as a fixed table, one row per sphere in diagram order, each name and
 * meaning marked for translation. Lookups index straight into that table by sphere, so each row's
 * sphere number must equal its position. The longer description is not kept in the table but
 * fetched from the shared reference texts by sphere number.
 */
#include "reading/archangels.h"

#include "reading/reference_texts.h"
#include "reading/translatable.h"

namespace tavrin {
namespace {

// The names as they are usually spelled; the reading's sphere table keeps its
// own spelling of one of them ("Micheal").
const std::vector<Archangel> kArchangels = {
    {0, TAVRIN_TR_NOOP("tavrin::Reading", "Metatron"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Of uncertain origin, often read 'the one beside the throne'")},
    {1, TAVRIN_TR_NOOP("tavrin::Reading", "Raziel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Secret of God")},
    {2, TAVRIN_TR_NOOP("tavrin::Reading", "Tzaphqiel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Contemplation of God")},
    {3, TAVRIN_TR_NOOP("tavrin::Reading", "Tzadqiel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Righteousness of God")},
    {4, TAVRIN_TR_NOOP("tavrin::Reading", "Kamael"),
     TAVRIN_TR_NOOP("tavrin::Reading", "He who sees God")},
    {5, TAVRIN_TR_NOOP("tavrin::Reading", "Raphael"),
     TAVRIN_TR_NOOP("tavrin::Reading", "God heals")},
    {6, TAVRIN_TR_NOOP("tavrin::Reading", "Haniel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Grace of God")},
    {7, TAVRIN_TR_NOOP("tavrin::Reading", "Michael"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Who is like God?")},
    {8, TAVRIN_TR_NOOP("tavrin::Reading", "Gabriel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "God is my strength")},
    {9, TAVRIN_TR_NOOP("tavrin::Reading", "Sandalphon"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Co-brother, from Greek")},
};

} // namespace

// Asks the ReferenceTexts singleton by this row's sphere number, so the text comes from there and
// can be empty while the name is set.
std::string_view Archangel::description() const
{
    return ReferenceTexts::Get().archangel(sphere);
}

const std::vector<Archangel>& Archangels()
{
    return kArchangels;
}

const Archangel* ArchangelOf(int sphere)
{
    // Out-of-range indices such as -1 or 10 give null; 7 returns the row for Michael.
    return sphere >= 0 && sphere < static_cast<int>(kArchangels.size()) ? &kArchangels[static_cast<std::size_t>(sphere)]
                                                                        : nullptr;
}

} // namespace tavrin
