#pragma once
// The drawings beside the side-key lists: the radio seen from its side,
// 111 x 256 pixels, with a red dot on the side key whose list has the focus
// (key 0: PF1, the upper key below the push-to-talk button; key 1: PF2).

#include <QPixmap>

namespace vq {

QPixmap KeyPicture(int key);

}  // namespace vq
