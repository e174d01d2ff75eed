/*
 * Builds the set of callbacks through which a house gets its models, and uses it to load a whole
 * room before the house is set up. Each load started for a room raises a count, writes its result
 * into its own place and lowers the count again; the last one to finish hands over the filled
 * data. PrepareLoadCatHouseData runs the full path: the builder first, then the room, then the
 * move of the objects under a parent node. A failed load has to answer too, since the count would
 * otherwise never reach zero.
 */
#include "house/house_loaders.h"

#include <string>

#include "characters/character_builder.h"
#include "characters/config/character_config.h"
#include "core/loading/resource_loader.h"
#include "data/store/current_data.h"
#include "house/cat_model.h"

namespace qf {

namespace {

/// At home every cat wears the home kit, without a number, whatever the team plays in.
constexpr int HOUSE_OUTFIT = 0;

/// What a load gives when its bundle could not be downloaded: nothing, so that the house goes on without it.
template <class Callback>
Action WithNothing(Callback done) {
    return [done = std::move(done)] { done({}); };
}

/// `config` gives the height of each cat's bubbles, and must outlive the loader.
CatHouse::Loader HouseLoader(const Owner& owner, const ResourceLoader& loader, const CharacterConfig& config,
                             const Handle<CharacterBuilder>& builder) {
    // The callbacks capture these pointers by value, so both objects must outlive each copy of the
    // returned loader.
    const ResourceLoader* resources = &loader;
    const CharacterConfig* heights = &config;
    return {
        .OnCreateCat =
            [owner, resources, heights, builder](const wire::CatAppearance& look, CatHouse::OnObject done) {
                // Answers with an empty cat instead of staying silent, because LoadHouseInitData
                // waits for an answer to each request.
                if (!builder) {
                    done({});
                    return;
                }
                const CharacterBuilder::CreateOption option{.ModelId = look.shape,
                                                            .FaceId = look.face,
                                                            .SkinId = look.texture,
                                                            .OutfitId = HOUSE_OUTFIT,
                                                            .Number = 0,
                                                            .HasCollider = true};
                // The shape is copied into the callback because `look` is a reference and may be
                // gone when the cat is ready.
                builder->Create(
                    option, owner, [resources, heights, shape = look.shape, done](const Handle<Node>& cat) {
                        const Handle<CatModel> model = cat->GetOrAddComponent<CatModel>();
                        model->SetEmojiHeight(heights->GetEmojiHeight(shape),
                                              [resources, model](PlayerEmoji emoji, OnTemplate loaded) {
                                                  resources->LoadEmoji(static_cast<int>(emoji), model,
                                                                       std::move(loaded));
                                              });
                        done(cat);
                    });
            },
        .OnLoadFurniture =
            [owner, resources](uint32_t id, CatHouse::OnTemplate done) {
                resources->LoadFurniture(id, owner, done, WithNothing(done));
            },
        .OnLoadFurnitureOverlay =
            [owner, resources](CatHouse::OnObject done) {
                resources->LoadUI("FurnitureOverlay", owner, [done](const Ref<TemplateAsset>& source) {
                    done(source ? Instantiate(source) : Handle<Node>{});
                });
            },
        .OnLoadFurnitureHighlight =
            [owner, resources](CatHouse::OnTemplate done) {
                resources->LoadFurnitureShare("Highlight", owner, done, WithNothing(done));
            },
        .OnLoadTheme =
            [owner, resources](uint32_t id, CatHouse::OnTemplate done) {
                resources->LoadRoomTheme(id, owner, done, WithNothing(done));
            },
    };
}

RoomCatParam DefaultRoomCat(const Database& database) {
    return {DEFAULT_ROOM_CAT_ID, database.GetDefaultPlayer().CatAppearance};
}

}  // namespace

CatHouse::Loader MakeHouseLoader(const Owner& owner, const ResourceLoader& loader,
                                 const Handle<CharacterBuilder>& builder) {
    return HouseLoader(owner, loader, loader.GetCharacterConfig(), builder);
}

void LoadHouseInitData(const CatHouse::Loader& loader, const FurnitureRoomData& room, const Owner& owner,
                       std::function<void(CatHouse::InitData)> callback) {
    struct Loading {
        CatHouse::InitData init;
        // Starts at 1 as a hold by the function itself, released by its closing Finish. Without
        // it, a loader that answers at once would bring the count to 0 on the first piece and
        // report a room half loaded. With two pieces answered at once and nothing else to load it
        // goes 1, 2, 1, 2, 1, and only then 0.
        int open = 1;
        std::function<void(CatHouse::InitData)> done;
        void Finish() {
            if (--open == 0 && done) {
                std::exchange(done, {})(std::move(init));
            }
        }
    };
    static constexpr Vec3 PARKED{10000, 10000, 10000};
    const auto loading = std::make_shared<Loading>();
    loading->init.RoomData = room;
    // Sized up front, so that answers can arrive in any order and still land at the index of their
    // piece or cat in the room data.
    loading->init.FurnitureObjects.resize(room.Furnitures.size());
    loading->init.CatModels.resize(room.Cats.size());
    loading->done = std::move(callback);
    for (size_t i = 0; i < room.Furnitures.size(); ++i) {
        ++loading->open;
        const uint32_t id = room.Furnitures[i].Id;
        auto made = Guarded(owner, [loading, i, id](const Ref<TemplateAsset>& source) {
            const Handle<Node> object =
                source ? Instantiate(source) : Node::Create(fmt::format("Furniture {}", id));
            object->SetPosition(PARKED);
            loading->init.FurnitureObjects[i] = object;
            loading->Finish();
        });
        if (loader.OnLoadFurniture) {
            loader.OnLoadFurniture(id, made);
        } else {
            made(Ref<TemplateAsset>{});
        }
    }
    for (size_t i = 0; i < room.Cats.size() && loader.OnCreateCat; ++i) {
        ++loading->open;
        loader.OnCreateCat(room.Cats[i].Appearance, Guarded(owner, [loading, i](const Handle<Node>& cat) {
                               loading->init.CatModels[i] = cat;
                               loading->Finish();
                           }));
    }
    if (loader.OnLoadTheme) {
        ++loading->open;
        loader.OnLoadTheme(room.Theme, Guarded(owner, [loading](const Ref<TemplateAsset>& source) {
                               if (source) {
                                   loading->init.ThemeObject = Instantiate(source);
                                   loading->init.ThemeObject->SetPosition(PARKED);
                               }
                               loading->Finish();
                           }));
    }
    // If nothing is left to wait for, this runs the callback before the function returns. `room`
    // is not read after this point, which matters because the callback may overwrite it, as the
    // one in PrepareLoadCatHouseData does.
    loading->Finish();
}

void PrepareLoadCatHouseData(CatHouse::InitData& initData, const Handle<Node>& loadingParent,
                             const Handle<CharacterBuilder>& characterBuilder, const CharacterConfig& config,
                             const Database& database, const ResourceLoader& resourceLoader,
                             Action callback) {
    if (initData.RoomData.Cats.empty()) {
        initData.RoomData.Cats.push_back(DefaultRoomCat(database));
    }
    const Handle<Node> parent = loadingParent;
    // The builder has to be ready before a cat is asked for, so the loads start inside its
    // callback. `initData`, `config` and `resourceLoader` are captured by reference and must live
    // until the loads are done.
    characterBuilder->Initialize(Guarded(parent.Get(), [&initData, parent, characterBuilder, &config,
                                                        &resourceLoader, callback = std::move(callback)] {
        const CatHouse::Loader loader = HouseLoader(parent.Get(), resourceLoader, config, characterBuilder);
        LoadHouseInitData(loader, initData.RoomData, parent.Get(),
                          [&initData, parent, callback](CatHouse::InitData init) {
                              for (const Handle<Node>& object : init.FurnitureObjects) {
                                  // Keeping the world position leaves the parked pieces far away,
                                  // wherever the parent stands.
                                  object->SetParent(parent, Keep::World);
                              }
                              for (const Handle<Node>& cat : init.CatModels) {
                                  if (cat) {
                                      cat->SetParent(parent, Keep::World);
                                  }
                              }
                              if (init.ThemeObject) {
                                  init.ThemeObject->SetParent(parent, Keep::World);
                              }
                              // Until this line `initData` has changed at most by the default cat.
                              // The loaded set carries its own copy of the room data, so that cat
                              // is kept.
                              initData = std::move(init);
                              callback();
                          });
    }));
}

FurnitureData GetFurnitureDefinition(uint32_t id) {
    return Utility::CurrentDatabase().GetFurnitureData(id);
}

RoomCatParam GetDefaultRoomCat() {
    return DefaultRoomCat(Utility::CurrentDatabase());
}

}  // namespace qf
