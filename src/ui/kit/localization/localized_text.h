/// Labels that show a text key in the current language and follow a change of language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/kit/localization/localized_string.h"

namespace qf::Vusk::Localization {

class LocalizedTextCore : public Component {
public:
    /// Called after a change of language.
    virtual void LocalizeUpdate() = 0;
};

class LocalizedTextBase : public LocalizedTextCore {
public:
    void Describe(Fields& fields) override;
    void LocalizeUpdate() override;

    void SetText(std::string key, FormatArgs keyArgs = {});
    void SetText(ILocalizedString localized);
    /// Shown as it is; markup counts.
    void SetNonLocalizedText(std::string literal);
    /// For names that players chose: never read as a key, a format or markup.
    void SetPlayerText(std::string words);

    /// The key that the template gives; empty when it gives none.
    const std::string& TemplateKey() const { return text; }

    Event<> onUpdateText;

protected:
    void OnCreated() override;
    void Start() override;

    virtual void SetComponentText(std::string shown, bool isMarkup) = 0;
    virtual std::string GetComponentText() const = 0;

private:
    void AdoptTemplateText();

    std::string text;
    std::vector<std::string> args;
    /// Unless set, a label without a key takes the text that it shows as its key.
    bool disableUseTextDefault = false;
    /// Unset until the label is created or given a text, whichever is first.
    std::optional<ILocalizedString> localizedString;
};

/// Writes to the `Text` on its node.
class LocalizedText : public LocalizedTextBase {
protected:
    void SetComponentText(std::string shown, bool isMarkup) override;
    std::string GetComponentText() const override;
};

/// The canvas has one text component, which renders rich text too.
using LocalizedTextTMP = LocalizedText;

class LocalizedEvent : public LocalizedTextCore {
public:
    void LocalizeUpdate() override { onLocalizedChange.Invoke(); }

    Event<> onLocalizedChange;
};

}  // namespace qf::Vusk::Localization

namespace qf {
using Vusk::Localization::LocalizedEvent;
using Vusk::Localization::LocalizedText;
using Vusk::Localization::LocalizedTextBase;
}  // namespace qf
