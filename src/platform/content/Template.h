#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Node.h"
#include "platform/objects/Entity.h"

namespace tumble {

// An object with all below it, as a YAML file describes it. See docs/content/objects.md.
class Template : public Asset {
public:
    static AssetRef<Template> LoadAsset(std::string_view aPath);

    // Makes a copy, named after the file unless the file says otherwise, with the file's local transform under
    // aParent. All its fields are set before any creation hook runs.
    Ref<Entity> Instantiate(Ref<Entity> aParent = {}) const;
    // The same as a root, standing at the given place before its hooks run.
    Ref<Entity> Instantiate(Vec3 aPosition, float aDegrees) const;
    // Makes each child a root.
    void InstantiateAsScene() const;
    // Makes a copy that stays switched off, so that no hook runs. Every fault of the file shows.
    Ref<Entity> InstantiateDormant() const;

    const std::string& GetName() const { return m_strName; }

private:
    friend class TemplateResolver;

    std::string m_strName;
    // With every `extends` and child path worked in.
    Node m_Resolved;
};

} // namespace tumble
