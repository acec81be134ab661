#include "reading/archangels.h"

#include "reading/reference_texts.h"

namespace tavrin {
namespace {

// The names as they are usually spelled; the reading's sphere table keeps its
// own spelling of one of them ("Micheal").
const std::vector<Archangel> kArchangels = {
    {0, "Metatron", "Of uncertain origin, often read 'the one beside the throne'"},
    {1, "Raziel", "Secret of God"},
    {2, "Tzaphqiel", "Contemplation of God"},
    {3, "Tzadqiel", "Righteousness of God"},
    {4, "Kamael", "He who sees God"},
    {5, "Raphael", "God heals"},
    {6, "Haniel", "Grace of God"},
    {7, "Michael", "Who is like God?"},
    {8, "Gabriel", "God is my strength"},
    {9, "Sandalphon", "Co-brother, from Greek"},
};

} // namespace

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
    return sphere >= 0 && sphere < static_cast<int>(kArchangels.size()) ? &kArchangels[static_cast<std::size_t>(sphere)]
                                                                        : nullptr;
}

} // namespace tavrin
