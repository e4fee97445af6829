/*
 * Gives paper sizes in upright millimetres; anything but Letter gets A4's.
 */
#include "page/Page.h"

namespace page {

Size PaperSize(Paper paper) {
  switch (paper) {
    case Paper::Letter:
      return {215.9, 279.4};
    case Paper::A4:
      break;
  }
  return {210, 297};
}

}  // namespace page
