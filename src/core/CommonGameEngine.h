#pragma once

#include "core/Callbacks.h"
#include "core/GameState.h"
#include "core/ObjectSearch.h"
#include "core/SingleTon.h"
#include "data/items/ItemTypes.h"

namespace tumble {

class BaseSceneScript;
class CharacterObject;
class ItemBase;

// The hub of the game: the start-up steps that every scene runs, the state that everybody reads, the delayed
// calls, and small rules that several kinds of object share.
class CommonGameEngine : public SingleTon<CommonGameEngine> {
public:
    // Start-up

    void Init();
    // Only the first call that runs to its end does any work.
    void LoadData();
    void LoadDataTable();
    bool IsDataReady() const { return mIsLoadData; }

    // State

    Ref<BaseSceneScript> GetBaseScene() const { return mCurrentScene; }
    void SetBaseScene(Ref<BaseSceneScript> aBaseSceneScript) { mCurrentScene = aBaseSceneScript; }
    void InputBreakOn() { mIsPlayerInputBreak = true; }
    void InputBreakOff() { mIsPlayerInputBreak = false; }
    // Shows the loading panel and switches the UI's input off, or the reverse.
    void SetLoading(bool aSetLoading);
    void BgmSet(float aValue);
    void SoundFxSet(float aValue);
    // Gives the window the size and the mode at these indexes of the graphics services' lists, at once; an index
    // outside its list stands for the first entry. Only what changed since the last call is applied, so that a window
    // that the player has resized by hand keeps its size when the next scene starts.
    void ScreenResolutionSet(int aResolution, int aScreenMode);

    // Delayed calls, after real seconds or at the end of the frame. They outlive the scene and the caller.

    void CallAfterSec(VoidType aMethod, float aSec);
    void CallAfterSec(VoidTypeParams aMethod, CallbackParams aParams, float aSec);
    void CallAfterFrame(VoidType aMethod);
    void CallAfterFrame(VoidTypeParams aMethod, CallbackParams aParams);
    static Routine DoAfterSec(VoidType aMethod, float aSec);
    static Routine DoAfterSec(VoidTypeParams aMethod, CallbackParams aParams, float aSec);
    static Routine DoAfterFrame(VoidType aMethod);
    static Routine DoAfterFrame(VoidTypeParams aMethod, CallbackParams aParams);

    // Rules

    static float GetKnockBackWeight(float aWeight);
    // Whether the object is an actor that is neither dead nor dashing.
    static bool IsCanAttack(Ref<Entity> aObject);
    static bool GetEquipCondition(const ItemBase& aItemBase, const RequiredStats& aStatValue);
    static bool GetRequireStrength(const ItemBase& aItemBase, int aStatValue);
    // Shifts the grades in place.
    static ParamGrades& ConvertGrade(ParamGrades& aParamGrade, eENCHANT_TYPE aType);
    static void SetParamGrade(ePARAM_GRADE& aParamGrade, int aValue);
    // True aPercentage + 1 times in a hundred.
    static bool GetBoolUsingPercentage(int aPercentage);

    // Texts

    static std::string GetGenderText(int aType);
    static std::string GetGenderText(const CharacterObject& aCharacterObject);
    static std::string CreateEquipResultValueString(int aAtk, int aModifyAtk);
    static std::string GetWeightString(float aWeight, float aMaxWeight);
    static std::string ToUppercaseFirst(std::string_view aStr);

    // Objects

    static void DeleteChild(Entity& aTransform);
    // As long as the number of active objects there; the matches come first and the rest are absent.
    static std::vector<Ref<Entity>> FindComponentInChildWithTag(Entity& aParent, std::string_view aTag);

    template <class T>
    static Ref<T> GetFindChildComponent(Entity& aParent, std::string_view aName)
    {
        return GetPart<T>(FindLastNamed(aParent, aName));
    }
    // Copies the described fields. Absent when the destination is of another class.
    template <class T>
    static Ref<T> CopyComponent(T& aOriginal, Component& aDestination)
    {
        return CopyFields(aOriginal, aDestination).template As<T>();
    }
    template <class T>
    static Ref<T> CopyComponent(T& aOriginal, Entity& aDestination)
    {
        return CopyOnto(aOriginal, aDestination).template As<T>();
    }

    // Debugging, and the resource bundle

    void InitializeDebugingObjects();
    void BGMPlay(std::string_view aBgmPath);
    void BGMStop();
    void GameExit();
    void ResourceLoad();

    eSHOT_STATE mGameShotState = eSHOT_STATE::BEFORE_SHOT;
    eGAME_STATE mGameState = eGAME_STATE::LOGO;
    SHOP_UI_KEY_STATE mShopInvenState = SHOP_UI_KEY_STATE::MINE;
    BLACK_SMITH_UI_KEY_STATE mBlackSmithUIState = BLACK_SMITH_UI_KEY_STATE::INVENTORY;
    std::string mLastSceneName;
    // While set, no key reaches the player or the scene script.
    bool mIsPlayerInputBreak = false;

private:
    static Ref<Component> CopyFields(Component& aOriginal, Component& aDestination);
    static Ref<Component> CopyOnto(Component& aOriginal, Entity& aDestination);

    bool mIsLoadData = false;
    Ref<BaseSceneScript> mCurrentScene;
    // A window opens at the first size of the list, as a window.
    int mAppliedResolution = 0;
    int mAppliedScreenMode = 0;
};

} // namespace tumble
