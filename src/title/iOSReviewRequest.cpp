/*
 * Registers Request by name so that a scene can bind it; the method's body is empty.
 */
#include "title/iOSReviewRequest.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void iOSReviewRequest::Reflect(SceneType<iOSReviewRequest>& t) {
  t.Method("Request", &iOSReviewRequest::Request);
}

QUINDLE_SCRIPT(iOSReviewRequest, Script);

}  // namespace quindle
