/// The cat house as its host scene (the lobby, the house demo) sees it: set up once with loaders and
/// callbacks, it builds the room, owns the drag machine and the overlay, and reports every change the
/// player makes as a whole room through `OnUpdateHome`. It never talks to the server.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "house/furniture_overlay_api.h"
#include "house/room_view.h"
#include "net/wire/records/cat.h"

namespace qf {

class Camera;
class Dragging;
class FurnitureProperty;

/// The host's loaders; each calls back with a scene object or a template.
struct CatHouseLoader {
    using OnObject = std::function<void(Handle<Node>)>;
    using OnTemplate = std::function<void(Ref<TemplateAsset>)>;

    std::function<void(const wire::CatAppearance&, OnObject)> OnCreateCat;
    std::function<void(uint32_t furnitureId, OnTemplate)> OnLoadFurniture;
    std::function<void(OnObject)> OnLoadFurnitureOverlay;
    std::function<void(OnTemplate)> OnLoadFurnitureHighlight;
    std::function<void(uint32_t themeId, OnTemplate)> OnLoadTheme;
};

class CatHouse : public Component {
public:
    using OnObject = CatHouseLoader::OnObject;
    using OnTemplate = CatHouseLoader::OnTemplate;
    using InitData = CatHouseInitData;
    using Loader = CatHouseLoader;

    struct Param {
        CatHouseInitData InitData;
        FurnitureRoomData RoomData;
        CatHouseLoader Loader;
        bool IsCatAutoPlay = true;
        std::function<void(const FurnitureRoomData&)> OnUpdateHome;
        std::function<void(const std::string& textKey)> OnWarning;
        std::function<void(Handle<Node>)> OnSelectObject;
        std::function<void(Handle<Node>)> OnDeselectObject;
        std::function<void(bool)> OnOpenEditMode;
        std::function<void()> OnGroundFurnitureFull;
        std::function<std::optional<RoomCatParam>()> OnGetCatDefault;
        std::function<FurnitureData(uint32_t)> OnGetFurnitureData;
    };

    static constexpr float LIFT_OFFSET = 0.08F;
    static constexpr int CAT_LAYER = 7;
    static constexpr int PLANE_LAYER = 6;

    float XZScale = 1;
    float YScale = 0.8333333F;

    CatHouse();
    ~CatHouse() override;

    void Describe(Fields& fields) override;

    void Setup(Param param, std::function<void()> callback = {});
    bool IsReady() const { return isReady; }
    bool IsEditMode() const { return isEditMode; }
    void UpdateCurrentHomeData(const FurnitureRoomData& roomData);
    FurnitureRoomData GetFurnitureRoomData() const;
    void OpenEditMode(bool isOpened);
    bool SpawnFurniture(uint32_t id);
    void SetTheme(uint32_t theme);
    void ClearFurniture();
    bool SpawnCat(const RoomCatParam& param);
    void RemoveCat(uint64_t catId);
    void SetCatWelcome();
    Subscription SubscribeGroundAvailable(const Owner& owner,
                                          std::function<void(const uint32_t&)> subscriber);
    void UnsubscriberGroundAvailable(const Owner& owner);

    /// For the windows and tests: the model, the view and the drag machine.
    FurnitureRoom* GetRoom() const;
    FurnitureRoomController* GetController() const;
    const Handle<FurnitureRoomModel>& GetRoomModel() const { return roomModel; }
    const Handle<Dragging>& GetDragging() const { return dragging; }

    // The overlay's buttons.
    void CancelObject();
    void PlaceObject();
    void RemoveObject();
    void RotateObject();

private:
    void CreateCat(const RoomCatParam& catParam, const OnObject& callback);
    void CreateFurniture(uint32_t id, const FurnitureData& data, const OnObject& callback);
    void SetupFurniture(const Handle<Node>& object, const FurnitureData& data, const OnObject& callback);
    void SelectFurnitureObject(FurnitureProperty& property);
    void DeselectFurnitureObject(FurnitureProperty& property);
    void ChangeFurnitureObjectPosition(FurnitureProperty& property, Vec3 position);
    void RefreshPlacement(FurnitureProperty& property);
    void LiftFurniture(FurnitureProperty& property) const;
    Handle<FurnitureProperty> DraggedFurniture() const;
    /// Where the piece being placed and the other pieces of the room stand, for the buttons to keep clear of.
    Bounds PlacedBounds() const;
    std::vector<Bounds> OtherBounds() const;
    void SpawnDefaultCat();
    void RemoveDefaultCat();
    void ReportHome();
    Handle<Node> DecorationPlane() const;

    Handle<FurnitureRoomModel> roomModel;
    bool isInit = false;
    bool isReady = false;
    bool isEditMode = false;
    Handle<Camera> mainCamera;
    Handle<Dragging> dragging;
    std::unique_ptr<FurnitureRoomRenderer> roomRenderer;
    IFurnitureOverlay* furnitureOverlay = nullptr;
    Handle<Node> overlayNode;
    Loader loader;
    std::function<void(Handle<Node>)> onSelectObject;
    std::function<void(Handle<Node>)> onDeselectObject;
    std::function<void(bool)> onOpenEditMode;
    std::function<void(const FurnitureRoomData&)> onUpdateHome;
    std::function<void(const std::string&)> onWarning;
    std::function<void()> onGroundFurnitureFull;
    std::function<std::optional<RoomCatParam>()> onGetCatDefault;
    std::function<FurnitureData(uint32_t)> onGetFurnitureData;
    /// Loads of one reload; a newer reload drops them.
    std::unique_ptr<Lifetime> reload;
};

}  // namespace qf
