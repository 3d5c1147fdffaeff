#pragma once

#include "ui/story/StoryBox.h"

namespace tumble {

class CharModelViewUI;
struct LibraryData;

// An open book: a story box that tells one life, beside its figure and its numbers. Also the journal after a run.
class LibraryRecordUI : public StoryBox {
public:
    static void Describe(TypeBuilder<LibraryRecordUI>& aType);

    // Opens the reader on that record.
    static void Open(const std::shared_ptr<LibraryData>& aLibraryData);

    void SetLibraryData(std::shared_ptr<LibraryData> aLibraryData);
    std::string GetGenerateResultText() const;

    void OnReflesh() override;
    void DoNext() override { NextStoryBox(); }

    Ref<UiText> mResultText;
    Ref<CharModelViewUI> mCharModelViewUI;
    std::shared_ptr<LibraryData> mLibraryData;

private:
    // The numbers of the record, under that name.
    std::string ComposeResultText(std::string_view aName) const;
};

} // namespace tumble
