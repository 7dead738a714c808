// The platform's shared content container: its data asset loaded by key
// with its four templates, and the wrappers that give popup handles.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "ContractFixture.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/storage/Paths.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/contract/SharedContentContainer.h"

namespace {

// The static local runs its initializer on the first call in the process and not again, so each
// key is registered once however many tests call this.
void RegisterTemplatesOnce() {
    static const bool done = [] {
        // This root carries TestPopupView, which implements IQuarloPopupRef, so a wrapper built
        // from it has a handle to return.
        engine::Templates::Register("ContractTest/Wrapper", [] {
            auto root = engine::GameObject::CreateDetached("WrapperRoot");
            root->AddComponent<TestPopupView>();
            return root;
        });
        // A bare object with no popup view, used for the case where a wrapper cannot find a
        // handle.
        engine::Templates::Register("ContractTest/Plain",
                                    [] { return engine::GameObject::CreateDetached("PlainRoot"); });
        engine::Templates::Register("ContractTest/Avatar",
                                    [] { return engine::GameObject::CreateDetached("Avatar"); });
        engine::Templates::Register("ContractTest/Good",
                                    [] { return engine::GameObject::CreateDetached("Good"); });
        return true;
    }();
    (void)done;
}

class SharedContentContainerTest : public ContractFixture {
protected:
    void SetUp() override {
        ContractFixture::SetUp();
        RegisterTemplatesOnce();
    }

    // Makes a template reference from its key alone; the key must match one registered above for a
    // copy to be built.
    static std::shared_ptr<engine::Template> Keyed(const char* key) {
        return std::make_shared<engine::Template>(key);
    }

    // Creates the missing folders first, because an ofstream does not. The temporary stream closes
    // at the end of its statement, so the text is on disk before anything loads it.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

}  // namespace

TEST_F(SharedContentContainerTest, EachWrapperGivesTheHandleOfANewCopyOfItsTemplate) {
    // The arguments are the avatar, good, popup wrapper and overlay wrapper templates, in that
    // order. Both wrappers share one template here, so the same expectations hold for each.
    const SharedContentContainer container(Keyed("ContractTest/Avatar"), Keyed("ContractTest/Good"),
                                           Keyed("ContractTest/Wrapper"),
                                           Keyed("ContractTest/Wrapper"));
    engine::GameObject* parent = engine::GameObject::Create("Popups");

    // Pointers to the two member functions let one loop body check both wrappers.
    for (auto wrapper :
         {&SharedContentContainer::PopupWrapper, &SharedContentContainer::OverlayWrapper}) {
        IQuarloPopupRef* handle = (container.*wrapper)(&parent->Transform());
        ASSERT_NE(handle, nullptr);
        ASSERT_NE(handle->RootObject(), nullptr);
        EXPECT_EQ(handle->RootObject()->Name(), "WrapperRoot");
        // The copy must hang under the transform that was passed in, or the popup would not belong
        // to the caller's part of the scene.
        EXPECT_EQ(handle->RootObject()->Transform().Parent(), &parent->Transform());
    }
    // One child from each of the two calls. A wrapper that reused an earlier copy would leave only
    // one.
    EXPECT_EQ(parent->Transform().ChildCount(), 2) << "a new copy every time";
}

// Content whose wrapper template lacks the popup-handle view gives no popup
// and an Error line naming the member and the view, rather than throwing.
TEST_F(SharedContentContainerTest, AWrapperWithoutAPopupHandleViewGivesNoneWithAnErrorLine) {
    ExpectErrors({"SharedContentContainer."});
    // The avatar and good templates are left null because the wrappers do not need them; only the
    // two wrapper templates matter here.
    const SharedContentContainer lacking(nullptr, nullptr, Keyed("ContractTest/Plain"),
                                         Keyed("ContractTest/Plain"));
    // Default construction leaves every template unset, which is a different failure from a
    // template that lacks the view.
    const SharedContentContainer unset;
    engine::GameObject* parent = engine::GameObject::Create("Popups");

    struct Case {
        const SharedContentContainer* container;
        IQuarloPopupRef* (SharedContentContainer::*wrapper)(engine::Transform*) const;
        std::string expected;
    };
    // Two kinds of failure for each of the two wrappers. A template without the view is named by
    // its key in the message, while an unset one has no key to give.
    const Case cases[] = {
        {&lacking, &SharedContentContainer::PopupWrapper,
         "SharedContentContainer.popupWrapper: the template 'ContractTest/Plain' must carry a view "
         "implementing IQuarloPopupRef"},
        {&lacking, &SharedContentContainer::OverlayWrapper,
         "SharedContentContainer.overlayWrapper: the template 'ContractTest/Plain' must carry a "
         "view implementing IQuarloPopupRef"},
        {&unset, &SharedContentContainer::PopupWrapper,
         "SharedContentContainer.popupWrapper is not set"},
        {&unset, &SharedContentContainer::OverlayWrapper,
         "SharedContentContainer.overlayWrapper is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Without this, the errors of earlier cases would add to the count of 1 expected below.
        Logs().Clear();
        EXPECT_EQ((c.container->*c.wrapper)(&parent->Transform()), nullptr);
        EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(Logs().Contains(c.expected));
    }
    // The count is taken after a Step, by which time the rejected copies have left the parent. The
    // two cases with a template may have built one each; the unset ones had nothing to copy.
    Step();
    EXPECT_EQ(parent->Transform().ChildCount(), 0) << "a copy without the view is destroyed";
}

TEST_F(SharedContentContainerTest, ItsDataAssetLoadsByKeyWithItsFourTemplates) {
    // Template registrations outlive the world: the scope takes this test's
    // file template along, so a repeated run reads its own file.
    const engine::TemplateRegistrationScope scope;
    // A catalogue of the app's own: the container's document, and the
    // overlay wrapper as a template file; the other templates are code ones.
    const std::filesystem::path assets = PersistentDir() / "assets";
    // The catalogue maps keys to files relative to the assets folder. ContractTest/OverlayFile is
    // not among the templates registered in code, so it can be found only through this entry.
    Write(assets / "catalog.json", R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "SharedContentContainer", "type": "DataAsset", "file": "data/shared.data.json" },
        { "key": "ContractTest/OverlayFile", "type": "Template", "file": "templates/Overlay.tpl.json" } ] })");
    // The container's document refers to its templates by key, so it can mix those registered in
    // code with the one that comes from a file.
    Write(assets / "data" / "shared.data.json",
          R"({ "format": "gondel-data/1", "type": "SharedContentContainer", "fields": {
                 "avatarView": { "asset": "ContractTest/Avatar" },
                 "goodView": { "asset": "ContractTest/Good" },
                 "popupWrapper": { "asset": "ContractTest/Wrapper" },
                 "overlayWrapper": { "asset": "ContractTest/OverlayFile" } } })");
    // The component type is the name under which ContractFixture registers TestPopupView. That
    // view gives the template built from this file its popup handle.
    Write(assets / "templates" / "Overlay.tpl.json",
          R"({ "format": "gondel-template/1", "root": { "name": "OverlayRoot",
                 "components": [ { "type": "ContractTest.PopupView" } ] } })");
    // Comes after the files are written and before the load, which has to find the catalogue and
    // what it lists.
    engine::Paths::SetReadOnlyAssets(assets);

    // The container is looked up by its type name, so the key in catalog.json has to equal
    // SharedContentContainer::TypeName.
    auto load =
        QuarloKeyedAssets::TryLoadAsset<engine::DataAsset>(SharedContentContainer::TypeName);
    // Loading takes steps of the engine to finish, so the test steps it for up to a second and
    // stops here if the load is still open.
    ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, std::chrono::seconds(1)));
    const auto& handle = load.Result();
    // The result is optional, and its handle has a status of its own. Both are checked before the
    // asset is read.
    ASSERT_TRUE(handle.has_value());
    ASSERT_EQ(handle->Status(), engine::AssetStatus::Succeeded);

    // FromDataAsset gives the container as its base type. The cast gives null if the document
    // produced another kind, which the next line catches.
    auto container = std::dynamic_pointer_cast<const SharedContentContainer>(
        QuarloContentContainerBase::FromDataAsset(*handle->Result()));
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->AvatarView(), nullptr);
    EXPECT_EQ(container->AvatarView()->Key(), "ContractTest/Avatar");
    ASSERT_NE(container->GoodView(), nullptr);
    EXPECT_EQ(container->GoodView()->Key(), "ContractTest/Good");

    // Null is accepted as the parent: the wrapper still builds its copy and returns the handle.
    IQuarloPopupRef* popup = container->PopupWrapper(nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RootObject()->Name(), "WrapperRoot");
    IQuarloPopupRef* overlay = container->OverlayWrapper(nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->RootObject()->Name(), "OverlayRoot") << "built from the template file";
}
