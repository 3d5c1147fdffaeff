#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumble {

class InputAction;
class Node;

// An action starts when its value leaves 0, is performed with every value but 0, and is cancelled when it returns.
enum class ActionPhase { Started, Performed, Cancelled };

struct ActionEvent {
    const InputAction& action;
    ActionPhase phase;
    float value;
};

// Something the player can ask for, and the keys that ask for it. It is silent until it is enabled.
class InputAction {
public:
    using Handler = std::function<void(const ActionEvent&)>;

    const std::string& GetName() const { return m_strName; }
    float GetValue() const { return m_fValue; }

    bool IsEnabled() const { return m_bEnabled; }
    // Switching it off forgets a held key without a notification.
    void SetEnabled(bool aEnabled);

    // aOwner names the subscription for Unsubscribe, which ends all of that owner's.
    void Subscribe(ActionPhase aPhase, Handler aHandler, const void* aOwner = nullptr);
    void Unsubscribe(const void* aOwner);

private:
    friend class InputActionSet;

    // One key, or two that pull an axis either way. A plain key is the positive side alone.
    struct Binding {
        std::string group{};
        std::string positiveKey{};
        std::string negativeKey{};
        float minValue = -1;
        // What it reads while both keys are down.
        float contestedValue = 0;

        float Read() const;
    };
    struct Subscription {
        ActionPhase phase;
        Handler handler;
        const void* owner;
    };

    void SetValue(float aValue);
    void Notify(ActionPhase aPhase) const;

    std::string m_strName;
    std::vector<Binding> m_listBindings;
    std::vector<Subscription> m_listSubscriptions;
    float m_fValue = 0;
    bool m_bEnabled = false;
};

// Actions that are switched on and off together.
struct InputMap {
    std::string name;
    std::vector<InputAction> actions{};

    // Null when there is none.
    InputAction* FindAction(std::string_view aName);
    // Fails when there is none.
    InputAction& GetAction(std::string_view aName);
    // Whether any of its actions is.
    bool IsEnabled() const;
    void SetEnabled(bool aEnabled);
};

// A way of playing: the group of bindings that it uses and the devices that it needs.
struct InputScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices{};
};

// The action maps and schemes of one JSON document. It listens to the keyboard for as long as it lives, which
// must not be longer than the world.
class InputActionSet {
public:
    // Throws a ContentError when the text is malformed.
    explicit InputActionSet(std::string_view aJson);
    InputActionSet(const InputActionSet&) = delete;
    InputActionSet& operator=(const InputActionSet&) = delete;
    ~InputActionSet();

    const std::string& GetName() const { return m_strName; }
    // Fails when there is none.
    InputMap& GetMap(std::string_view aName);
    std::vector<InputAction*> GetActions();
    // An action that it switches on while one of its keys is down starts at once.
    void SetEnabled(bool aEnabled);
    // Stops listening for good.
    void Disconnect();

    const std::vector<InputScheme>& GetSchemes() const { return m_listSchemes; }
    // -1 when there is none.
    int FindScheme(std::string_view aName) const;

    // When set, only bindings of this group work, and only on these devices (such as "<Keyboard>").
    std::optional<std::string> groupMask;
    std::optional<std::vector<std::string>> deviceMask;

private:
    friend class Input;

    static InputMap ReadMap(const Node& aMap);
    static void ReadBinding(const Node& aBinding, InputAction& aAction);
    bool IsHeardFromKeyboard() const;
    void OnKeyChanged(std::string_view aKey);
    void Evaluate(InputAction& aAction, std::optional<std::string_view> aKey) const;

    std::string m_strName;
    std::vector<InputMap> m_listMaps;
    std::vector<InputScheme> m_listSchemes;
};

} // namespace tumble
