#include "core/LogManager.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"
#include "save/SaveRepair.h"

namespace tumble {

std::string PlayerDataManager::GetPath(int aSlotNumber)
{
    return Files::InDataDir(Format("SaveData{0:00}.dat", aSlotNumber));
}

// Over a file that could not be read the game goes on unsaved, as the player has been told.
void PlayerDataManager::SaveTargetFile()
{
    EndHoldIfGone(mCurrentSlotNumber);
    if (!MayWriteSlot(mCurrentSlotNumber)) {
        return;
    }
    const std::string lJson = DataToJson(GetCurrentSaveData());
    LogManager::PushString("## SaveTargetFile - lJsonData : " + lJson);
    m_bAheadOfFile.at(mCurrentSlotNumber) = true;
    SaveFile(Encrypt(lJson), mCurrentSlotNumber);
    m_bAheadOfFile.at(mCurrentSlotNumber) = false;
    ++m_nWrites;
}

void PlayerDataManager::LoadFromFile()
{
    GetCurrentSaveData() = GetDecryptedJsonStringToCurrnetSaveData(LoadFile(mCurrentSlotNumber));
}

void PlayerDataManager::SaveFile(std::string_view aJsonData, int aSlotNumber)
{
    RefuseLargerThanRead(aJsonData);
    PlayerDataManager& lSlots = Instance();
    lSlots.EndHoldIfGone(aSlotNumber);
    if (!lSlots.MayWriteSlot(aSlotNumber)) {
        Fail(GetPath(aSlotNumber) + " could not be read, and nothing is written over it");
    }
    // A data folder removed while the game runs is made again; one that cannot be made says why.
    Files::MakeFolder(Device::Get().dataDir);
    if (lSlots.TakeDataFolder() == FolderLock::eHOLD::ELSEWHERE) {
        throw FolderLock::HeldElsewhere("another copy of the game plays from " + Device::Get().dataDir +
                                        ", and nothing is written there");
    }
    Files::Write(GetPath(aSlotNumber), aJsonData);
}

// A file of that size is no save of play's, and is damaged as much as one that cannot be decoded.
std::string PlayerDataManager::LoadFile(int aSlotNumber)
{
    std::optional<std::string> lText;
    try {
        lText = Files::Read(GetPath(aSlotNumber));
    } catch (const Files::TooLarge& lError) {
        throw ContentError(lError.what());
    }
    if (!lText) {
        Fail("there is no " + GetPath(aSlotNumber));
    }
    return std::move(*lText);
}

std::string PlayerDataManager::GetEncryptedJsonString() const
{
    const std::string lJson = DataToJson(GetCurrentSaveData());
    LogManager::PushString("## GetTargetStringFile - lJsonData : " + lJson);
    std::string lText = Encrypt(lJson);
    RefuseLargerThanRead(lText);
    return lText;
}

// What the game would not read again is not written: the file, or the cloud copy, stays as it was.
void PlayerDataManager::RefuseLargerThanRead(std::string_view aText)
{
    if (aText.size() > Files::kMostBytes) {
        throw Files::TooLarge(Format("the save would take {0} bytes, more than the {1} that are read of one",
                                     aText.size(), Files::kMostBytes));
    }
}

SaveData& PlayerDataManager::SetDecryptedJsonStringToCurrnetSaveData(std::string_view aEncryptedJson)
{
    SaveData lRecord = GetDecryptedJsonStringToCurrnetSaveData(aEncryptedJson);
    SaveFile(Encrypt(DataToJson(lRecord)), mCurrentSlotNumber);
    m_bAheadOfFile.at(mCurrentSlotNumber) = false;
    return GetCurrentSaveData() = std::move(lRecord);
}

// A start reads the slot at the logo and again at the first field, and a slot far larger than play makes takes a
// while to decode. The record that the last text came to is kept, small as the repair has made it, for the same text.
SaveData PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(std::string_view aEncryptedJson)
{
    static struct {
        std::string text;
        std::string record;
    } sLast;
    if (!sLast.record.empty() && sLast.text == aEncryptedJson) {
        return JsonToData(sLast.record);
    }
    // No text longer than a slot keeps is read at all. The decoded text, and the last one kept, are gone before
    // this one is kept, so that no two of them are held at once.
    std::string lJson = Decrypt(aEncryptedJson);
    Node::CutLongJsonTexts(lJson, LongestTextOfASlot());
    SaveData lRecord = JsonToData(lJson);
    lJson = {};
    sLast = {};
    sLast = {std::string(aEncryptedJson), DataToJson(lRecord)};
    return lRecord;
}

namespace {

// At the start of each frame, once this copy has held the data folder: a clean-up tool may remove the lock file, a
// synced folder replace it, or the player remove the whole folder, and a copy started then would find it free.
class DataFolderKeeper : public System {
    void RunPhase(Phase aPhase) override
    {
        if (aPhase == Phase::Input) {
            PlayerDataManager::Instance().TakeDataFolder();
        }
    }
};

} // namespace

// The lock is taken again while another copy has it, so that it is found free once that copy has quit. Drafts are
// cleared only under the lock: without it, one could be a save that another copy is writing. Those beside a file that
// a slot links to in another folder are not this folder's, and stay. A folder held before is made again when it has
// gone, and its lock file taken again when it is not the one held.
FolderLock::eHOLD PlayerDataManager::TakeDataFolder()
{
    const std::string& lFolder = Device::Get().dataDir;
    if (m_DataFolderLock && m_DataFolderLock->GetFolder() == lFolder &&
        m_DataFolderLock->GetHold() != FolderLock::eHOLD::ELSEWHERE) {
        // Tried at every frame: the next save tells why it cannot be made.
        try {
            Files::MakeFolder(lFolder);
        } catch (const FileError&) {
        }
        return m_DataFolderLock->Keep();
    }
    m_DataFolderLock.reset();
    m_DataFolderLock = std::make_unique<FolderLock>(lFolder);
    if (m_DataFolderLock->GetHold() == FolderLock::eHOLD::OURS) {
        World::Use<DataFolderKeeper>();
        for (int i = 0; i < MAX_SAVE_SLOT_COUNT; ++i) {
            Files::RemoveDrafts(GetPath(i));
        }
    }
    return m_DataFolderLock->GetHold();
}

std::string_view PlayerDataManager::CreateRijndaelManaged()
{
    return mPrivateKey.substr(0, 16);
}

std::string PlayerDataManager::Encrypt(std::string_view aData)
{
    return EncodeBase64(EncryptAes(aData, CreateRijndaelManaged()));
}

std::string PlayerDataManager::Decrypt(std::string_view aData)
{
    const std::optional<std::string> lCipher = DecodeBase64(Trim(aData));
    std::optional<std::string> lPlain = lCipher ? DecryptAes(*lCipher, CreateRijndaelManaged()) : std::nullopt;
    if (!lPlain) {
        throw ContentError("it is not an encrypted save");
    }
    return std::move(*lPlain);
}

std::string PlayerDataManager::DataToJson(const SaveData& aSaveData)
{
    return ToJson(aSaveData);
}

SaveData PlayerDataManager::JsonToData(std::string_view aJsonData)
{
    // What the repair would drop is not built in the first place.
    const Node::Shape lShape = ShapeOfASlot();
    const Node lJson = Node::ParseJson(aJsonData, "save", &lShape);
    if (!lJson.IsMap()) {
        throw ContentError("it holds no save record");
    }
    // What a list that is too short leaves unsaid is an empty slot, not the first row.
    SaveData lRecord;
    lRecord.mEquipmentItemSlotNumbers.fill(-1);
    codec::Read(lJson, lRecord, {.lenient = true});
    RepairSaveData(lRecord);
    return lRecord;
}

} // namespace tumble
