/*
 * Turns a template's document into plain nested maps once, when it is loaded, and builds entities
 * from the result as often as asked. Loading a template that extends another loads that base
 * through Resources, so resolving recurses from file to file. Each way of making a copy adds
 * objects to an EntityBuilder, adjusts them if needed and then calls Finish, which has to come
 * last because creation hooks must see the final state.
 */
#include "platform/content/Template.h"

#include "platform/base/Strings.h"
#include "platform/content/Resources.h"
#include "platform/objects/EntityBuilder.h"

namespace tumble {

// Works `extends` and overrides by child path into plain nested maps.
class TemplateResolver {
public:
    static Node ResolveFile(std::string_view aPath, const Node& aDocument)
    {
        sOpenFiles.push_back(ToLower(aPath));
        // Takes the path off again on every way out, exceptions included. The pointer owns
        // nothing; its deleter only pops the list.
        const std::unique_ptr<std::vector<std::string>, Closer> lCloseFile(&sOpenFiles);
        return Resolve({}, aDocument);
    }

private:
    struct Closer {
        void operator()(std::vector<std::string>* aFiles) const { aFiles->pop_back(); }
    };

    // Lays aOwn over a starting object: the base it extends, or else what was inherited at this
    // place. An object that names its own base therefore drops the inherited one entirely.
    static Node Resolve(const Node& aInherited, const Node& aOwn)
    {
        Node lObject = aOwn["extends"] ? LoadBase(aOwn["extends"]) : aInherited;
        for (const auto& [lKey, lValue] : aOwn.Entries()) {
            if (lKey == "children") {
                Node lChildren = lObject["children"];
                // Overrides apply in the order written, so a new child "Arm" must come before an
                // entry "Arm/Hand".
                for (const Node::Entry& lChild : lValue.Entries()) {
                    Override(lChildren, lChild.key, lChild.value);
                }
                lObject.Set(lKey, lChildren);
            } else if (!lValue && lObject[lKey]) {
                // A null value removes what was inherited.
                lObject.Remove(lKey);
            } else if (lKey != "extends") {
                lObject.Set(lKey, lObject[lKey].MergedWith(lValue));
            }
        }
        return lObject ? lObject : Node::Map();
    }

    static Node LoadBase(const Node& aPath)
    {
        // Checked before loading, since the asset cache has no entry for a file still being
        // resolved and the recursion would not end. If A extends B and B extends A, the list holds
        // A and B when A is asked for again.
        if (std::find(sOpenFiles.begin(), sOpenFiles.end(), ToLower(aPath.AsText())) != sOpenFiles.end()) {
            aPath.Fail("'" + aPath.AsText() + "' extends itself");
        }
        const AssetRef<Template> lBase = Resources::Load<Template>(aPath.AsText());
        if (!lBase) {
            aPath.Fail("there is no template '" + aPath.AsText() + "'");
        }
        Node lObject = lBase->m_Resolved;
        // An object that extends a base does not take over the base's name.
        lObject.Remove("name");
        return lObject;
    }

    // Walks down one path step per call. For "Arm/Hand" it takes "Arm" from aChildren, calls
    // itself with "Hand" on the children of "Arm", then sets the changed nodes back on the way up.
    // Only the last step may name a child that does not exist yet, which is then added.
    static void Override(Node& aChildren, std::string_view aPath, const Node& aOwn)
    {
        const std::size_t lSlash = aPath.find('/');
        const std::string_view lKey = aPath.substr(0, lSlash);
        Node lChild = aChildren[lKey];
        if (lSlash != std::string_view::npos) {
            if (!lChild) {
                aOwn.Fail(Format("there is no child '{0}' to override", lKey));
            }
            Node lBelow = lChild["children"];
            Override(lBelow, aPath.substr(lSlash + 1), aOwn);
            lChild.Set("children", lBelow);
            aChildren.Set(lKey, lChild);
        } else if (!aOwn && lChild) {
            aChildren.Remove(lKey);
        } else {
            aChildren.Set(lKey, Resolve(lChild, aOwn));
        }
    }

    // The files now being resolved, outermost first, in lower case because resource paths ignore
    // case.
    static inline std::vector<std::string> sOpenFiles;
};

AssetRef<Template> Template::LoadAsset(std::string_view aPath)
{
    const std::optional<Node> lDocument = Resources::ReadDocument(std::string(aPath) + ".yaml");
    if (!lDocument) {
        return nullptr;
    }
    auto lTemplate = std::make_shared<Template>();
    // "Props/Crate" gives "Crate"; without a slash, rfind's npos plus 1 wraps to 0 and the whole
    // path is the name.
    lTemplate->m_strName = aPath.substr(aPath.rfind('/') + 1);
    lTemplate->m_Resolved = TemplateResolver::ResolveFile(aPath, *lDocument);
    return lTemplate;
}

Ref<Entity> Template::Instantiate(Ref<Entity> aParent) const
{
    EntityBuilder lBuilder;
    Entity& lCopy = lBuilder.Add(m_strName, m_Resolved, aParent.Get());
    lBuilder.Finish();
    return lCopy;
}

Ref<Entity> Template::Instantiate(Vec3 aPosition, float aDegrees) const
{
    EntityBuilder lBuilder;
    Entity& lCopy = lBuilder.Add(m_strName, m_Resolved, nullptr);
    lCopy.SetLocalPosition(aPosition);
    lCopy.SetLocalRotation(aDegrees);
    lBuilder.Finish();
    return lCopy;
}

void Template::InstantiateAsScene() const
{
    m_Resolved.AllowKeys({"children"});
    // One builder serves all roots, so every root is added before Finish runs.
    EntityBuilder lBuilder;
    for (const auto& [lKey, lObject] : m_Resolved["children"].Entries()) {
        lBuilder.Add(lKey, lObject, nullptr);
    }
    lBuilder.Finish();
}

Ref<Entity> Template::InstantiateDormant() const
{
    EntityBuilder lBuilder;
    Entity& lCopy = lBuilder.Add(m_strName, m_Resolved, nullptr);
    // Must come before Finish, or the hooks would run.
    lCopy.SetActive(false);
    lBuilder.Finish();
    return lCopy;
}

} // namespace tumble
