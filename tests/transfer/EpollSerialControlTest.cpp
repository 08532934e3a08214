// The POSIX control's suite once more on the epoll event loop that pelorin-cli's upload lanes run
// it on (this program's main thread runs on it: EpollTestMain.cpp).
#include "PtyLine.h"

INSTANTIATE_TYPED_TEST_SUITE_P(OnEpoll, SerialControlSuite, ::testing::Types<PtyLine>);
