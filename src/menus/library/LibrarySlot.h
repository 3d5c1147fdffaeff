#pragma once

#include "platform/objects/Component.h"

namespace tumble {

struct LibraryData;
class Sprite;
class UiImage;
class UiText;

// One book on the shelf. Its buttons read the record, or ask whether to sell it or to bring its person back.
class LibrarySlot : public Component {
public:
    static void Describe(TypeBuilder<LibrarySlot>& aType);

    void SetLibraryData(std::shared_ptr<LibraryData> aLibraryData);
    void DoOpen();
    void DoDelete();
    void DoResurrection();

    std::shared_ptr<LibraryData> mLibraryData;
    Ref<UiText> mName;
    Ref<UiImage> mCover;
    // Books take their bindings from these in turn.
    std::vector<AssetRef<Sprite>> mBindings;
};

// A name as it runs down a book's spine, one character to a line, cut short past aRoom characters.
std::string VerticalText(std::string_view aText, std::size_t aRoom);

} // namespace tumble
