/// The table of the cat appearances that exist: models, skins, faces, outfits and shirt numbers.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/loading/database_utility.h"
#include "engine/base/math.h"

namespace qf {

/// A query about a model that is not configured logs a warning and answers 0, or nothing.
class CharacterConfig : public Lifetime {
public:
    static constexpr const char* ConfigFile = "cats/config";

    /// From a fragment of a mesh's name to the id of its extra material.
    using ExtraMaterials = std::map<std::string, int>;

    struct Character {
        int Model = 0;
        float EmojiHeight = 0;
        int OutfitUV = 0;
        int Skins = 0;
        int Face = 0;
        int Material = 0;
        ExtraMaterials MaterialEx;
    };

    struct Number {
        int Count = 0;
        int Colors = 0;
    };

    struct Outfit {
        /// By outfit: the colour variant of its shirt numbers.
        std::vector<int> ColorNumber;
        /// By outfit layout: the number's shift, in sizes of its own picture.
        std::vector<Vec2> OffsetNumber;
    };

    struct Config {
        /// Throws on malformed text.
        static Config Parse(std::string_view yaml);

        std::vector<Character> Characters;
        int EmotionalFaces = 0;
        Number Numbers;
        Outfit Outfits;
    };

    CharacterConfig() = default;
    explicit CharacterConfig(Config parsed) : config(std::move(parsed)) {}

    /// Loads the file from the bundles. After a failure it may be called again.
    void Initialize(Action callback, DatabaseUtility::OnFailure onFailure = {});

    bool IsHaveModel(int id) const;
    int ModelCount() const { return static_cast<int>(config.Characters.size()); }
    /// In file order.
    std::vector<int> ModelList() const;
    int NumbersCount() const { return config.Numbers.Count; }
    int NumbersColor() const { return config.Numbers.Colors; }
    int EmotionalCount() const { return config.EmotionalFaces; }
    int OutfitCount() const { return static_cast<int>(config.Outfits.ColorNumber.size()); }

    /// -1 for a model that is not configured.
    int GetCharacterIndex(int model) const;
    int GetSkinCount(int model) const { return EntryOf(model).Skins; }
    int GetFaceCount(int model) const { return EntryOf(model).Face; }
    int GetMaterial(int model) const { return EntryOf(model).Material; }
    float GetEmojiHeight(int model) const { return EntryOf(model).EmojiHeight; }
    int GetOutfitUV(int model) const { return EntryOf(model).OutfitUV; }
    ExtraMaterials GetMaterialEx(int model) const { return EntryOf(model).MaterialEx; }

    /// Zero for an unknown layout.
    Vec2 GetOutfitOffset(int uv) const;
    /// Throws for an unknown outfit.
    int GetOutfitNumberColor(int outfit) const { return config.Outfits.ColorNumber.at(outfit); }

private:
    const Character& EntryOf(int model) const;

    Config config;
};

}  // namespace qf
