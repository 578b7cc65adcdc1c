// Where text sits in its box.
#pragma once

namespace kavo {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

}  // namespace kavo
