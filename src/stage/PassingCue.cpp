/*
 * Plays a run of pictures on a node as a coroutine, with a local guard object that switches the
 * node off on each way out once it was shown.
 */
#include "stage/PassingCue.h"

#include <utility>

#include "platform/ImageView.h"

namespace quindle {
namespace {

// Hides the cue when the sequence ends, however it ends.
class HiddenAfterwards {
 public:
  explicit HiddenAfterwards(Ref<Node> cue) : cue_(std::move(cue)) {}
  HiddenAfterwards(const HiddenAfterwards&) = delete;
  HiddenAfterwards& operator=(const HiddenAfterwards&) = delete;
  ~HiddenAfterwards() {
    if (Node* node = cue_.TryGet()) {
      node->SetActive(false);
    }
  }

 private:
  Ref<Node> cue_;
};

}  // namespace

Sequence PlayPassingCue(Ref<Node> cue, AnimeParameter anime) {
  Node* node = cue.TryGet();
  ImageView* image = node != nullptr ? node->Get<ImageView>() : nullptr;
  if (image == nullptr) {
    co_return;
  }
  HiddenAfterwards hidden(cue);
  node->SetActive(true);
  for (PictureHandle picture : anime.AnimeSprites) {
    // The view may have been destroyed during the wait, leaving image dangling, so the cue is
    // tested before each picture.
    if (!cue.Alive()) {
      co_return;
    }
    image->SetPicture(picture);
    co_await WaitSeconds{anime.AnimeSecond};
  }
}

}  // namespace quindle
