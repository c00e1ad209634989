// Which row of the table decides, by lists of formats as real programs offer them.
#include "clipboard/CopyTable.h"

#include "clipboard/PasteboardFormats.h"

#include <gtest/gtest.h>

namespace nerlo::clipboard {
namespace {

using Names = std::vector<std::string>;
using storage::PropertyArray;
using storage::PropertyDictionary;
using storage::PropertyValue;

const Names plain{"UTF8_STRING", "TEXT", "STRING", "text/plain", "text/plain;charset=utf-8"};
const Names chromium{"text/html",
                     "UTF8_STRING",
                     "STRING",
                     "TEXT",
                     "text/plain",
                     "chromium/x-source-url",
                     "text/plain;charset=utf-8"};
const Names firefox{"text/html",
                    "text/_moz_htmlcontext",
                    "text/_moz_htmlinfo",
                    "UTF8_STRING",
                    "COMPOUND_TEXT",
                    "TEXT",
                    "STRING",
                    "text/plain;charset=utf-8",
                    "text/plain",
                    "text/x-moz-url-priv"};
const auto calcLink = R"(application/x-openoffice-link;windows_formatname="Link")";
const auto calcCells = R"(application/x-openoffice-sylk;windows_formatname="Sylk")";
const Names writer{"text/rtf", "text/html", calcLink, "text/plain;charset=utf-8", "UTF8_STRING"};
const Names calc{"text/html", calcCells, calcLink, "application/x-libreoffice-tsvc", "UTF8_STRING"};
const Names excel{"Link", "Csv", "UTF8_STRING"};

CopyTable tableOf(std::vector<CopyRule> rules) {
    CopyTable table;
    for (CopyRule &rule : rules) {
        rule.on = true;
        const bool cleans = !rule.leavesAlone();
        table.push_back({std::move(rule),
                         table.size() + 1,
                         {},
                         cleans ? std::make_shared<engine::CleaningOptions>() : nullptr});
    }
    return table;
}

// "open", "selected", or the number of the row.
std::string decided(const CopyTable &table, const Copy &copy, bool onDemand = false) {
    const auto decision = decide(table, copy, onDemand);
    return decision.open    ? "open"
           : decision.place ? std::to_string(table[*decision.place].number)
                            : "selected";
}

TEST(CopyTable, TheFirstRowThatFitsDecides) {
    const CopyTable table = tableOf({
        {.program = "keepass*"},
        {.format = R"(application/x-openoffice-sylk;windows_formatname="Sylk")"},
        {.host = "example.org", .looks = Looks::code, .profile = u"code"},
        {.host = "*", .profile = u"web"},
        {.looks = Looks::terminal, .program = "FOOT", .profile = u"terminal"},
        {.looks = Looks::table},
        {.format = "text/rtf", .profile = u"office"},
        {.looks = Looks::terminal, .profile = u"terminal"},
    });
    const struct {
        const char *shows;
        Copy copy;
        const char *decided;
        const char *onDemand;
    } rows[] = {
        {"a program by the beginning of its name",
         {plain, "KeePassXC", "", Looks::other},
         "1",
         "selected"},
        {"a format, before anything is read", {calc, "org.libreoffice.Calc", {}, {}}, "2", "open"},
        {"a page is to be read", {chromium, "", {}, {}}, "open", "open"},
        {"a page, and the text is to be looked at",
         {chromium, "", "example.org", {}},
         "open",
         "open"},
        {"both", {chromium, "", "docs.example.org", Looks::code}, "3", "3"},
        {"only a name that ends alike", {chromium, "", "notexample.org", Looks::code}, "4", "4"},
        {"another look", {firefox, "firefox", "example.org", Looks::table}, "4", "4"},
        {"no page", {plain, "foot", "", Looks::terminal}, "5", "5"},
        {"a program that is not known", {plain, "", "", Looks::terminal}, "8", "8"},
        {"a table", {plain, "mousepad", "", Looks::table}, "6", "selected"},
        {"a format without its parameters",
         {{"text/rtf;charset=utf-8", "UTF8_STRING"}, "", "", Looks::other},
         "7",
         "7"},
        {"none", {plain, "mousepad", "", Looks::other}, "selected", "selected"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(decided(table, row.copy), row.decided) << row.shows;
        EXPECT_EQ(decided(table, row.copy, true), row.onDemand) << row.shows << ", on demand";
    }
    EXPECT_EQ(decided({}, {plain, "", {}, {}}), "selected");
    CopyTable off = tableOf({{.looks = Looks::code}, {}});
    off[0].rule.on = false;
    EXPECT_EQ(decided(off, {plain, "", {}, {}}), "2") << "a row that is off asks for nothing";
}

TEST(CopyTable, TheSpreadsheetExceptionIsRowsOfIt) {
    const struct {
        const char *shows;
        const char *program;
        Names formats;
        bool spared;
    } rows[] = {
        {"Excel", "com.microsoft.excel", excel, true},
        {"Excel without its link", "com.microsoft.Excel", plain, false},
        {"Calc", "org.libreoffice.Calc", calc, true},
        {"Calc's link in Excel", "com.microsoft.Excel", calc, false},
        {"Writer", "org.libreoffice", writer, false},
        {"another program", "xterm", excel, false},
        {"Calc, where no program is told", "", calc, true},
        {"Excel, where no program is told", "", excel, false},
        {"Writer, where no program is told", "", writer, false},
    };
    for (const auto &row : rows) {
        const auto table = spreadsheetRows(row.program);
        EXPECT_EQ(decided(table, {row.formats, row.program, {}, {}}), row.spared ? "0" : "selected")
            << row.shows;
    }
}

TEST(CopyTable, WhatATextLooksLike) {
    using enum Looks;
    const struct {
        Looks looks;
        const char16_t *text;
        bool withPage = false;
    } rows[] = {
        {link, u"https://example.org/a?b=c\n"},
        {other, u"see https://example.org"},
        {other, u"A sentence. And one more, with words - and a dash."},
        {other, u""},
        {other, u"A list:\n\n    one\n    two\n", true},
        {other, u"Dear Anna,\n\nthank you for the letter.\n\nYours,\nBert"},
        {code, u"int main() {\n    if (a < b) {\n        return 0;\n    }\n}\n"},
        {code, u"def f(x):\n    return x + 1\n\nprint(f(2))\n"},
        {code, u"Look:\n```\na  b\nc\n```\n"},
        {code, u"--- a/x.c\n+++ b/x.c\n@@ -1,2 +1,2 @@\n-old\n+new\n"},
        {table, u"name\tnumber\nanna\t1\nbert\t2\n"},
        {table, u"| a | b |\n|---|---|\n| 1 | 2 |\n"},
        {terminal, u"$ make\ncc -o x x.c\n"},
        {terminal, u"anna@host:~/src$ ls\nREADME.md\n"},
        {terminal, u"\u001B[1mbold\u001B[0m words"},
        {terminal, u"\u256D\u2500\u2500\u2500\u2500\u2500\u256E\n\u2502 hi  \u2502\n"
                   u"\u2570\u2500\u2500\u2500\u2500\u2500\u256F\n"},
        {terminal, u"Lorem ipsum dolor sit amet, consectetur\n"
                   u"adipiscing elit, sed do eiusmod tempor incididunt\n"
                   u"ut labore et dolore magna aliqua. Ut enim ad\n"
                   u"minim veniam, quis nostrud exercitation.\n"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(looksOf(row.text, row.withPage), row.looks)
            << testing::PrintToString(std::u16string(row.text));
    }
}

TEST(CopyTable, RulesAreStoredAndWhatIsNotUnderstoodIsKept) {
    const std::vector<CopyRule> rules{{.on = true,
                                       .format = "text/rtf",
                                       .host = "example.org",
                                       .looks = Looks::code,
                                       .program = "kate",
                                       .profile = u"Größe"},
                                      {}};
    auto read = copyRules(nullptr);
    EXPECT_TRUE(read.empty());
    const PropertyValue stored(storedRules(rules));
    read = copyRules(&stored);
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i].stored = {};
        EXPECT_EQ(read[i], rules[i]) << i;
    }
    const PropertyValue newer(PropertyArray{
        PropertyDictionary{{"checkbox", true}, {"looks", u"poem"}, {"moon", u"full"}}, u"odd"});
    read = copyRules(&newer);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_FALSE(read[0].on) << "a condition that nobody can check";
    read[0].program = "x";
    const auto again = storedRules(read)[0];
    EXPECT_EQ(*again.as<PropertyDictionary>()->find("looks"), PropertyValue(u"poem"));
    EXPECT_EQ(*again.as<PropertyDictionary>()->find("moon"), PropertyValue(u"full"));
    for (const CopyRule &offered : offeredRules()) {
        EXPECT_FALSE(offered.on);
    }
    EXPECT_EQ(offeredRules().size(), 3u);
}

TEST(PageFormats, BrowsersTellThePage) {
    const std::string utf16("h\0t\0t\0p\0:\0/\0/\0U\0.\0O\0r\0g\0/\0x\0", 28);
    const struct {
        const char *format;
        std::string bytes;
        const char *host;
    } rows[] = {
        {"chromium/x-source-url", "https://me:pass@Example.org:8080/a?b#c", "example.org"},
        {"chromium/x-source-url", "http://[::1]:80/", "[::1]"},
        {"chromium/x-source-url", "about:blank", ""},
        {"text/x-moz-url-priv", utf16, "u.org"},
        {"text/x-moz-url-priv", "\x01", ""},
        {"HTML Format", "Version:0.9\r\nSourceURL: https://example.org\r\n<html>", "example.org"},
        {"text/html;charset=utf-8", "<p>no page", ""},
        {"text/html", std::string(1 << 20, 'x') + "SourceURL:https://example.org", ""},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(pageHost({row.format, {}, std::make_shared<const std::string>(row.bytes)}),
                  row.host)
            << row.format;
        EXPECT_EQ(pageFormats({"UTF8_STRING", row.format}), Names{row.format});
    }
    EXPECT_EQ(pageFormats(firefox), (Names{"text/x-moz-url-priv", "text/html"}));
}

} // namespace
} // namespace nerlo::clipboard
