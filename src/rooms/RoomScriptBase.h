#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "platform/Delegate.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"

namespace quindle {

// The room lifecycle, written once for every room kind and stage room. A room lists its hot
// spots with their handlers (HotSpots); they are subscribed when its node is shown and
// unsubscribed when it is hidden, always in matching pairs. It draws itself from the saved
// progress in UpdateScreen, which runs when the room is shown and when its animation ends. While
// an animation plays its hot spots are hidden, so that none starts another.
//
// A room script therefore writes its fields, its HotSpots table, its UpdateScreen and its
// handlers; it replaces the other hooks only where it does something else.
class RoomScriptBase : public BaseRoomManager {
 public:
  // One subscription a room holds while it is shown: a hot spot's taps, or another input's
  // event (a check button's right answers, an order button's taps).
  struct HotSpot {
    // The hot spot whose taps are handled; none for another input's event.
    Ref<EventButton> button;
    std::function<void()> subscribe;
    std::function<void()> unsubscribe;
  };

  // Redraws the room from the saved progress.
  virtual void UpdateScreen() = 0;

  // Hides every hot spot of the table.
  void OnAnimeStart() override;
  // Redraws the room.
  void OnAnimeEnd() override { UpdateScreen(); }

 protected:
  // The room's subscriptions, in the order they are made. Asked for at each showing and each
  // hiding; built from authored fields, so both get the same table.
  virtual std::vector<HotSpot> HotSpots() { return {}; }
  // The room's own step when it is shown, after its hot spots are subscribed: it draws itself.
  virtual void OnRoomShown() { UpdateScreen(); }

  // A hot spot's taps handled by one of the room's own handlers, through the room's
  // AddClickHandler and RemoveClickHandler (a missing hot spot is skipped).
  template <class R>
  HotSpot On(const Ref<EventButton>& button, void (R::*handler)(EventButton&)) {
    const EventButton::ClickHandler bound = EventButton::ClickHandler::Bind(Self<R>(), handler);
    return {button, [this, button, bound] { AddClickHandler(button, bound); },
            [this, button, bound] { RemoveClickHandler(button, bound); }};
  }
  // Another input's event handled by one of the room's own handlers; a missing input is skipped.
  template <class S, class R, class... Args>
  HotSpot On(const Ref<S>& input, Event<Args...> S::*event, void (R::*handler)(Args...)) {
    const Delegate<Args...> bound = Delegate<Args...>::Bind(Self<R>(), handler);
    return {{},
            [input, event, bound] {
              if (S* s = input.TryGet()) {
                (s->*event).Subscribe(bound);
              }
            },
            [input, event, bound] {
              if (S* s = input.TryGet()) {
                (s->*event).Unsubscribe(bound);
              }
            }};
  }

  void OnShown() override;
  void OnHidden() override;

 private:
  template <class R>
  R& Self() {
    static_assert(std::derived_from<R, RoomScriptBase>, "a room binds its own handlers");
    return static_cast<R&>(*this);
  }
};

}  // namespace quindle
