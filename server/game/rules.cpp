/*
 * Reads the rules file into a Rules object and rejects values that the server could not work with.
 * Load passes the YAML to ReadTyped, which uses the Describe overloads to match keys with fields,
 * nested types included. Load then checks what the field types cannot express and adds the file's
 * path to any failure. HelpAnswerIn depends on one of those checks.
 */
#include "server/game/rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/tables/reading/typed.h"

namespace qf::server {

// These are found by argument-dependent lookup, which does not see into an unnamed namespace.

static void Describe(table::RecordFields& fields, Rules::Ticket& ticket) {
    fields.Required("limit", ticket.limit);
    // RegenerateTickets divides by this value, so Load rejects zero.
    fields.Required("seconds", ticket.seconds);
}

static void Describe(table::RecordFields& fields, Rules::ArenaSilver& silver) {
    fields.Required("win", silver.win);
    fields.Required("draw", silver.draw);
    fields.Required("loss", silver.loss);
}

static void Describe(table::RecordFields& fields, Rules::Skill& skill) {
    // These weights are signed, so a rule can also lower a cat's skill.
    fields.Required("start", skill.start);
    fields.Required("per_level", skill.perLevel);
    fields.Required("per_rank", skill.perRank);
    fields.Required("very_high_talent", skill.veryHighTalent);
    fields.Required("high_talent", skill.highTalent);
    fields.Required("low_talent", skill.lowTalent);
}

static void Describe(table::RecordFields& fields, Rules::StatCurve& curve) {
    // Only the stat must be named. The struct's defaults give no base or skill share, a talent
    // factor of 1, a maximum of UINT16_MAX and no scaling for outfield cats.
    fields.Required("stat", curve.stat);
    fields("base", curve.base);
    fields("skill", curve.skill);
    fields("talent", curve.talent);
    fields("talents", curve.talents);
    fields("max", curve.max);
    fields("outfield", curve.outfield);
}

static void Describe(table::RecordFields& fields, Rules::StarterCat& cat) {
    fields.Required("id", cat.id);
    fields.Required("name", cat.name);
    fields("rank", cat.rank);
    // GiveCats writes this over the SIDE_PROF stat of the new cat.
    fields.Required("side", cat.side);
    // The three appearance keys sit beside the cat's other keys in the file, although they fill a
    // nested struct.
    fields.Required("shape", cat.appearance.shape);
    fields.Required("texture", cat.appearance.texture);
    fields.Required("face", cat.appearance.face);
}

static void Describe(table::RecordFields& fields, Rules::Prop& prop) {
    // FurnishHome grants one of this item for each prop, so the room's furniture need not be
    // listed among the gifts.
    fields.Required("item", prop.item);
    fields.Required("x", prop.x);
    fields.Required("y", prop.y);
    fields("facing", prop.facing);
}

static void Describe(table::RecordFields& fields, Rules::Starter& starter) {
    fields.Required("cats", starter.cats);
    fields.Required("gifts", starter.gifts);
    fields.Required("room", starter.room);
    fields.Required("cats_at_home", starter.catsAtHome);
    fields.Required("sweep_tickets", starter.sweepTickets);
    fields.Required("music_volume", starter.musicVolume);
    fields.Required("sound_volume", starter.soundVolume);
}

static void Describe(table::RecordFields& fields, Rules::Tutorial& tutorial) {
    // Read by the StarterCat overload above, so a change to its keys affects the tutorial cat as
    // well as the starter cats.
    fields.Required("cat", tutorial.cat);
    fields.Required("furniture", tutorial.furniture);
}

static void Describe(table::RecordFields& fields, Rules::HomeGenYield& yield) {
    fields.Required("id", yield.id);
    fields.Required("rewards", yield.rewards);
}

static void Describe(table::RecordFields& fields, Rules::HomeGens& generators) {
    fields.Required("round_seconds", generators.roundSeconds);
    fields.Required("yields", generators.yields);
}

static void Describe(table::RecordFields& fields, Rules::Product& product) {
    fields.Required("id", product.id);
    fields.Required("title", product.title);
    fields.Required("baht", product.baht);
    fields.Required("rewards", product.rewards);
}

static void Describe(table::RecordFields& fields, Rules::ShopRow& row) {
    fields.Required("id", row.id);
    fields.Required("tab", row.tab);
    // Any text is accepted at this point; Load later insists on "gold" or "silver".
    fields.Required("cost", row.cost);
    fields.Required("price", row.price);
    fields("limit", row.limit);
    fields("daily", row.daily);
    fields.Required("rewards", row.rewards);
}

static void Describe(table::RecordFields& fields, Rules::Article& article) {
    fields.Required("language", article.language);
    fields.Required("title", article.title);
    fields.Required("body", article.body);
}

static void Describe(table::RecordFields& fields, Rules::HelpAnswer& answer) {
    fields.Required("language", answer.language);
    fields.Required("text", answer.text);
}

static void Describe(table::RecordFields& fields, Rules& rules) {
    // A field added to Rules needs a line here too, or it keeps its default whatever the file
    // says.
    fields.Required("story_ticket", rules.storyTicket);
    fields.Required("arena_ticket", rules.arenaTicket);
    fields.Required("arena_silver", rules.arenaSilver);
    fields.Required("energy_seconds", rules.energySeconds);
    fields.Required("drop_percent", rules.dropPercent);
    fields.Required("first_level_exp", rules.firstLevelExp);
    fields.Required("exp_per_level", rules.expPerLevel);
    fields.Required("skill", rules.skill);
    fields.Required("stats", rules.stats);
    fields.Required("cat_names", rules.catNames);
    fields.Required("free_badge_parts", rules.freeBadgeParts);
    fields.Required("features", rules.features);
    fields.Required("gachas", rules.gachas);
    fields.Required("starter", rules.starter);
    fields.Required("tutorial", rules.tutorial);
    fields.Required("home_gens", rules.homeGens);
    fields.Required("products", rules.products);
    fields.Required("shop", rules.shop);
    fields.Required("shop_store_rows", rules.shopStoreRows);
    fields.Required("promotion_rows", rules.promotionRows);
    fields.Required("help_articles", rules.helpArticles);
    fields.Required("help_answers", rules.helpAnswers);
    fields.Required("help_answer_seconds", rules.helpAnswerSeconds);
}

// The function-level try covers loading, typed reading and the checks below, so all their standard
// exceptions reach the one handler that names the file.
Rules Rules::Load(const std::filesystem::path& file) try {
    auto rules = table::ReadTyped<Rules>(YAML::LoadFile(file), table::Keys::STRICT);
    // These are periods of time. A ticket period of zero would make RegenerateTickets divide by
    // zero on a later request, so the mistake is caught at loading instead.
    if (rules.storyTicket.seconds == 0 || rules.arenaTicket.seconds == 0 || rules.energySeconds == 0 ||
        rules.homeGens.roundSeconds == 0) {
        throw std::runtime_error("tickets, energy and home generators need at least a second to come back");
    }
    // The currency is plain text in the file, so a misspelling such as "sliver" passes typed
    // reading and is only caught here. The row's id in the message shows where to look.
    for (const Rules::ShopRow& row : rules.shop) {
        if (row.cost != "gold" && row.cost != "silver") {
            throw std::runtime_error("shop row " + std::to_string(row.id) + " costs neither gold nor silver");
        }
    }
    // HelpAnswerIn dereferences the English entry without a further check, so loading must
    // guarantee that it exists.
    if (std::ranges::none_of(rules.helpAnswers, [](const auto& answer) { return answer.language == "en"; })) {
        throw std::runtime_error("the help desk needs an answer in English for the other languages");
    }
    return rules;
} catch (const std::exception& error) {
    // Parameters are still usable in a function-level handler. A bad shop row 12 ends up as the
    // path, a colon, and "shop row 12 costs neither gold nor silver".
    throw std::runtime_error(file.string() + ": " + error.what());
}

const std::string& Rules::HelpAnswerIn(const std::string& language) const {
    // Returns the first entry whose language matches exactly, or end() if there is none; a second
    // entry for the same language would never be chosen.
    const auto in = [this](const std::string& wanted) {
        return std::ranges::find(helpAnswers, wanted, &HelpAnswer::language);
    };
    const auto found = in(language);
    // With only "en" and "th" listed, "th" gets its own text and "fr" gets the English one. The
    // reference points into helpAnswers, so it is valid only as long as this Rules object.
    return (found != helpAnswers.end() ? found : in("en"))->text;
}

}  // namespace qf::server
