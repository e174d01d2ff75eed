/*
 * Fills a log dialog from a prefab with one row of text per line, in the order given, and hands
 * the close action to the dialog.
 */
#include "story/novel_log.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace qf {

QF_COMPONENT(UINovelLog);

void UINovelLog::Describe(Fields& fields) {
    UIDialog::Describe(fields);
    fields("rows", rows);
    fields("rowTemplate", rowTemplate);
}

void UINovelLog::Open(const std::vector<std::string>& log, Action onClose) {
    Instantiate("Prefabs/Novel/NovelLog")->GetComponent<UINovelLog>()->Setup(log, std::move(onClose));
}

void UINovelLog::Setup(const std::vector<std::string>& log, Action onClose) {
    // The list is read only here, so lines logged later do not appear in an open log.
    for (const std::string& line : log) {
        const Handle<Node> row = rowTemplate.Instantiate(rows);
        row->GetComponentInChildren<Text>()->SetText(line);
    }
    AddCloseEvent(std::move(onClose));
}

}  // namespace qf
