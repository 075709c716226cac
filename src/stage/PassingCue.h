#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace quindle {

// A short visible answer laid over a view for a moment (a puff when a mix fails): `cue` is shown,
// its image view runs through the pictures of `anime`, and it is hidden again. Stopped mid-way (the
// view closed), it is hidden all the same, so that it never stays on the next opening. A cue that
// is gone plays nothing.
Sequence PlayPassingCue(Ref<Node> cue, AnimeParameter anime);

}  // namespace quindle
