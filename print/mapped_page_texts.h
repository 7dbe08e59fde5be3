#pragma once
// A page's texts without a window: the entry texts of a design and the result texts that
// calc's page mapping gives for them, under the page's control identifiers.

#include <map>
#include <string>

#include "calc/page_mapping.h"
#include "print/page_texts.h"

namespace print {

class TextMap : public PageTexts {
public:
    std::string Text(int id) const override;
    void Set(int id, std::string text) { m_texts[id] = std::move(text); }

private:
    std::map<int, std::string> m_texts;
};

// A row the mapping left without texts shows the no-value text, as on a fresh page.
TextMap MainsPageTextMap(const MainsEntryTexts& entries, const MainsPageTexts& results);
TextMap PulsePageTextMap(const PulseEntryTexts& entries, const PulsePageTexts& results);

// The entry texts of a pulse page, all its rows taking part, as a shown page has them.
PulseEntryTexts PulseEntriesOf(const PageTexts& page);

}  // namespace print
