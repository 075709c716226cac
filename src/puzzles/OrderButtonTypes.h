#pragma once

namespace quindle {

// The identity of an order puzzle's input button; None marks a position not yet entered.
enum class OrderButtonTypes {
  None = 0,
  OrderButton1 = 1,
  OrderButton2 = 2,
  OrderButton3 = 3,
  OrderButton4 = 4,
  OrderButton5 = 5,
};

}  // namespace quindle
