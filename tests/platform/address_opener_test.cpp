/*
 * Checks which addresses may be handed to the system and, in record-only mode, that open() sorts
 * them into an opened and a refused list by the same rule.
 */
#include "platform/address_opener.h"

#include <gtest/gtest.h>

using platform::AddressOpener;

// The scheme is matched without regard to case, but a permitted scheme is not enough: blanks, a
// line break or a mailto with no recipient still refuse the address.
TEST(AddressOpener, OnlyWebAndMailAddresses) {
  EXPECT_TRUE(AddressOpener::isAllowed("https://kerbside.example/privacy"));
  EXPECT_TRUE(AddressOpener::isAllowed("http://127.0.0.1:8080/"));
  EXPECT_TRUE(AddressOpener::isAllowed("mailto:help@kerbside.example?subject=Hi%20there"));
  EXPECT_TRUE(AddressOpener::isAllowed("MAILTO:help@kerbside.example"));
  EXPECT_FALSE(AddressOpener::isAllowed("file:///etc/passwd"));
  EXPECT_FALSE(AddressOpener::isAllowed("javascript:alert(1)"));
  EXPECT_FALSE(AddressOpener::isAllowed("https://x.example/; rm -rf ~"));
  EXPECT_FALSE(AddressOpener::isAllowed("mailto:a@b.example\nbcc:x"));
  EXPECT_FALSE(AddressOpener::isAllowed("$(reboot)"));
  EXPECT_FALSE(AddressOpener::isAllowed("mailto:"));
  EXPECT_FALSE(AddressOpener::isAllowed(""));
}

TEST(AddressOpener, RecordOnlyRecordsWhatWouldOpen) {
  AddressOpener opener(AddressOpener::Mode::RecordOnly);
  EXPECT_TRUE(opener.open("https://kerbside.example/terms"));
  EXPECT_TRUE(opener.open("mailto:help@kerbside.example"));
  EXPECT_FALSE(opener.open("smb://server/share"));
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://kerbside.example/terms",
                                                       "mailto:help@kerbside.example"}));
  EXPECT_EQ(opener.refused(), std::vector<std::string>{"smb://server/share"});
  // Draining returns the opened addresses and empties the list, so a second look finds none.
  EXPECT_EQ(opener.drainOpened().size(), 2u);
  EXPECT_TRUE(opener.opened().empty());
}
