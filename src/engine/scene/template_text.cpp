/*
 * Turns a template's YAML into one plain tree with includes, variables, styles and repeated
 * children worked out. `Expander` goes back and forth between `Include`, which loads a document
 * and sets up its parameters, `NewNode`, which starts from the included tree or an empty map, and
 * `Amend`, which lays the written keys on top. Children and changes have their variables replaced
 * in their own turn, when values such as a row's index are known. Names not found among the
 * variables are looked up in the theme.
 */
#include "engine/scene/template_text.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/assets.h"

namespace qf {
namespace {

constexpr std::string_view THEME_KEY = "theme";
constexpr int MAX_INCLUDE_DEPTH = 16;

struct Document {
    DataTree tree;

    static Ref<Document> FromAsset(const AssetFile& file) {
        return std::make_shared<Document>(Document{DataTree::Parse(file.bytes)});
    }
};

/// Null when there is no theme, or no such entry in it.
const DataTree* ThemeEntry(std::string_view section, std::string_view name) {
    const Ref<Document> theme = Assets::Find<Document>(THEME_KEY);
    const DataTree* entries = theme ? theme->tree.Find(section) : nullptr;
    return entries != nullptr ? entries->Find(name) : nullptr;
}

const DataTree& Variable(std::string_view name, const DataTree& variables, const DataTree& usedIn) {
    const DataTree* value = variables.Find(name);
    // An earlier hit is kept, so variables hide the theme's colors, and those hide its values.
    for (const std::string_view section : {"colors", "values"}) {
        value = value != nullptr ? value : ThemeEntry(section, name);
    }
    if (value == nullptr) {
        usedIn.Reject(fmt::format("unknown variable ${}", name));
    }
    return *value;
}

void SubstituteScalar(DataTree& value, const DataTree& variables) {
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    const std::string& written = value.AsString();
    std::string text;
    bool changed = false;
    for (auto at = written.begin(); at != written.end();) {
        if (*at != '$' || at + 1 == written.end() || std::isalpha(static_cast<unsigned char>(at[1])) == 0) {
            text += *at++;
            continue;
        }
        const auto end = std::find_if_not(at + 1, written.end(), isNameLetter);
        const DataTree& replacement = Variable(std::string_view(at + 1, end), variables, value);
        if (at == written.begin() && end == written.end()) {
            // A scalar that is nothing but one variable takes over the whole value, which may be a
            // list or a map; "Level $number" can only become text. `written` refers into `value`,
            // so the loop cannot go on after this assignment.
            value = replacement;
            return;
        }
        // Goes to the result, not back into the scan, so a `$` inside a replacement stays.
        text += replacement.AsString();
        changed = true;
        at = end;
    }
    if (changed) {
        value = DataTree(text);
    }
}

void Substitute(DataTree& value, const DataTree& variables) {
    if (value.IsScalar()) {
        SubstituteScalar(value, variables);
    } else if (value.IsList()) {
        for (DataTree& item : value.Items()) {
            Substitute(item, variables);
        }
    } else if (value.IsMap()) {
        for (DataTree::Entry& entry : value.Entries()) {
            Substitute(entry.value, variables);
        }
    }
}

// Replaces whole values: a list or map under the same key is not merged.
void Overlay(DataTree& base, const DataTree& over) {
    for (const auto& [key, value] : over.Entries()) {
        base[key] = value;
    }
}

/// A component's fields on top of those of its style.
DataTree Styled(DataTree fields) {
    const DataTree name = fields.Take("style");
    if (name.IsNull()) {
        return fields;
    }
    const DataTree* style = ThemeEntry("styles", name.AsString());
    if (style == nullptr) {
        name.Reject(fmt::format("unknown style \"{}\"", name.AsString()));
    }
    // A style may build on another. Its variables can only come from the theme, whereas `Amend`
    // has already replaced those in the component's own fields.
    DataTree styled = Styled(*style);
    Substitute(styled, {});
    Overlay(styled, fields);
    return styled;
}

// Searches level by level, so the nearest node of that name wins. For "panel/title" it settles on
// the nearest "panel" at any depth and looks for "title" only below that one.
DataTree* FindDescribed(DataTree& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<DataTree*> queue{&node};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        DataTree* children = queue[next]->Find("children");
        if (children == nullptr) {
            continue;
        }
        for (DataTree& child : children->Items()) {
            const DataTree* name = child.Find("name");
            if (name != nullptr && name->AsString() == path.substr(0, slash)) {
                return slash == std::string_view::npos ? &child
                                                       : FindDescribed(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

class Expander {
public:
    DataTree Include(std::string_view key, const DataTree& arguments) {
        // Counts the includes still open, the outermost template among them: a chain of 16 passes,
        // the 17th fails.
        if (++depth > MAX_INCLUDE_DEPTH) {
            Fail("\"{}\" includes itself", key);
        }
        DataTree written = Assets::Get<Document>(key)->tree;
        DataTree variables = written.Take("params");
        // Defaults can use the theme but not each other.
        Substitute(variables, {});
        for (const auto& [name, value] : arguments.Entries()) {
            if (variables.Find(name) == nullptr) {
                value.Reject(fmt::format("\"{}\" has no parameter \"{}\"", key, name));
            }
        }
        Overlay(variables, arguments);

        // Without a name of its own, "ui/button" is called "button"; the including node can still
        // rename it.
        const bool isNamed = written.Find("name") != nullptr;
        DataTree node = NewNode(std::move(written), variables);
        if (!isNamed) {
            node["name"] = DataTree(std::string(key.substr(key.rfind('/') + 1)));
        }
        --depth;
        return node;
    }

private:
    DataTree NewNode(DataTree written, const DataTree& variables) {
        DataTree node = DataTree::NewMap();
        if (DataTree key = written.Take("use"); !key.IsNull()) {
            DataTree arguments = written.Take("with");
            Substitute(key, variables);
            // Replaced with the includer's variables, because the included template sees only its
            // own parameters.
            Substitute(arguments, variables);
            try {
                node = Include(key.AsString(), arguments);
            } catch (const std::exception& error) {
                key.Reject(fmt::format("in {}: {}", key.AsString(), error.what()));
            }
        }
        Amend(node, std::move(written), variables);
        return node;
    }

    void Amend(DataTree& node, DataTree written, const DataTree& variables) {
        const DataTree without = written.Take("without");
        // Set aside before the substitution below: a repeated child may use `$index` or `$item`,
        // which are not known until `AddChildren` handles its rows.
        const DataTree children = written.Take("children");
        const DataTree changes = written.Take("set");
        for (const DataTree& key : without.Items()) {
            // Happens before anything is added, so a node can drop an inherited key and write it
            // anew.
            node.Take(key.AsString());
        }
        Substitute(written, variables);
        for (const auto& [key, value] : written.Entries()) {
            if (IsComponentKey(key)) {
                Overlay(node[key], Styled(value));
            } else {
                node[key] = value;
            }
        }
        for (const DataTree& child : children.Items()) {
            AddChildren(node["children"], child, variables);
        }
        for (const auto& [path, change] : changes.Entries()) {
            DataTree* target = FindDescribed(node, path);
            // A node that the text does not describe may still exist once built, so its change
            // stays under "set" for `TemplateBuilder`, merged with others for the same path.
            Amend(target != nullptr ? *target : node["set"][path], change, variables);
        }
    }

    void AddChildren(DataTree& list, DataTree written, const DataTree& variables) {
        DataTree rows = written.Take("each");
        DataTree count = written.Take("repeat");
        if (rows.IsNull() && count.IsNull()) {
            list.Items().push_back(NewNode(std::move(written), variables));
            return;
        }
        Substitute(rows, variables);
        Substitute(count, variables);
        if (!count.IsNull()) {
            // With "repeat" alone this makes that many null rows; together with "each" it cuts or
            // pads the list.
            rows.Items().resize(count.AsInt());
        }
        int index = 0;
        for (const DataTree& row : rows.Items()) {
            DataTree inner = variables;
            // For three rows `$index` runs 0, 1, 2 and `$number` 1, 2, 3. A row's own entries are
            // laid on later and win over both.
            inner["index"] = DataTree(std::to_string(index));
            inner["number"] = DataTree(std::to_string(++index));
            if (row.IsMap()) {
                Overlay(inner, row);
            } else {
                inner["item"] = row;
            }
            list.Items().push_back(NewNode(written, inner));
        }
    }

    int depth = 0;
};

}  // namespace

DataTree ExpandTemplate(std::string_view key) {
    return Expander().Include(key, {});
}

// Only the theme supplies names here; keys such as "use" or "style" stay as written.
DataTree ParseWithTheme(std::string_view yaml) {
    DataTree tree = DataTree::Parse(yaml);
    Substitute(tree, {});
    return tree;
}

}  // namespace qf
