/*
 * Looks up the walkthrough row afresh on each call and hands its hint and answer texts to the
 * dialog.
 */
#include "stage/TamselHintDialog.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/HintList.h"
#include "state/DataManager.h"

namespace quindle {

void TamselHintDialog::showHintMessage() {
  const HintRow& row = HintList::Choose(DataManager::Instance());
  showText(row.jHint, row.eHint, row.jAnswer, row.eAnswer);
}

QUINDLE_SCRIPT(TamselHintDialog, HintDialog);

}  // namespace quindle
