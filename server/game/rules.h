/// The rules that the client's tables lack; config/server/rules.yaml explains each.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/database.h"

namespace qf::server {

struct Rules {
    struct Ticket {
        uint32_t limit = 0;
        uint32_t seconds = 0;
    };

    /// What an arena match pays, by its outcome.
    struct ArenaSilver {
        uint32_t win = 0;
        uint32_t draw = 0;
        uint32_t loss = 0;
    };

    struct Skill {
        int start = 0;
        int perLevel = 0;
        int perRank = 0;
        int veryHighTalent = 0;
        int highTalent = 0;
        int lowTalent = 0;
    };

    /// One stat: base + skill * the cat's skill + talent * the bonuses of the talents named.
    struct StatCurve {
        CatStatType stat{};
        float base = 0;
        float skill = 0;
        float talent = 1;
        std::vector<std::string> talents;
        int max = UINT16_MAX;
        /// Scales the result for a cat that is no keeper.
        float outfield = 1;
    };

    struct StarterCat {
        std::string id;
        std::string name;
        uint32_t rank = 1;
        uint32_t side = 0;
        wire::CatAppearance appearance{};
    };

    struct Prop {
        uint32_t item = 0;
        uint32_t x = 0;
        uint32_t y = 0;
        uint32_t facing = 0;
    };

    struct Starter {
        std::vector<StarterCat> cats;
        std::vector<Reward> gifts;
        std::vector<Prop> room;
        std::vector<uint32_t> catsAtHome;
        uint32_t sweepTickets = 0;
        uint32_t musicVolume = 0;
        uint32_t soundVolume = 0;
    };

    /// What one full bar of a home generator gives.
    struct HomeGenYield {
        uint32_t id = 0;
        std::vector<Reward> rewards;
    };

    struct HomeGens {
        uint32_t roundSeconds = 0;
        std::vector<HomeGenYield> yields;
    };

    struct Product {
        std::string id;
        std::string title;
        uint32_t baht = 0;
        std::vector<Reward> rewards;
    };

    /// A shop row bought with a currency.
    struct ShopRow {
        uint32_t id = 0;
        uint32_t tab = 0;
        /// "gold" or "silver".
        std::string cost;
        uint32_t price = 0;
        /// 0 for no limit.
        uint32_t limit = 0;
        bool daily = false;
        std::vector<Reward> rewards;
    };

    /// What the tutorial gives on its way.
    struct Tutorial {
        /// Joins the club after the demo match.
        StarterCat cat;
        /// Furniture items that the room lesson places.
        std::vector<uint32_t> furniture;
    };

    struct Article {
        std::string language;
        std::string title;
        std::string body;
    };

    /// What the help desk answers a question asked in `language`.
    struct HelpAnswer {
        std::string language;
        std::string text;
    };

    /// Throws std::runtime_error, naming the file.
    static Rules Load(const std::filesystem::path& file);

    Ticket storyTicket;
    Ticket arenaTicket;
    ArenaSilver arenaSilver;
    uint32_t energySeconds = 0;
    uint32_t dropPercent = 0;
    uint32_t firstLevelExp = 0;
    uint32_t expPerLevel = 0;
    Skill skill;
    std::vector<StatCurve> stats;
    std::vector<std::string> catNames;
    std::vector<uint32_t> freeBadgeParts;
    std::vector<uint32_t> features;
    std::vector<std::string> gachas;
    Starter starter;
    Tutorial tutorial;
    HomeGens homeGens;
    std::vector<Product> products;
    std::vector<ShopRow> shop;
    std::vector<uint32_t> shopStoreRows;
    std::vector<uint32_t> promotionRows;
    std::vector<Article> helpArticles;
    /// One for each language, English among them.
    std::vector<HelpAnswer> helpAnswers;
    /// How long a question waits for its answer.
    uint32_t helpAnswerSeconds = 0;

    /// The answer in `language`, or else the English one.
    const std::string& HelpAnswerIn(const std::string& language) const;
};

}  // namespace qf::server
