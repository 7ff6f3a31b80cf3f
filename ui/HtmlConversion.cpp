#include "ui/HtmlConversion.h"

#include "data/League.h"
#include "platform/files/File.h"
#include "ui/TextLine.h"

const char* const kHtmlPageHead =
    "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\n"
    "<html>\n"
    "<head>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
    "<title>TREBANE V2 REPORT</title>"
    "</head>\n";

const char* const kHtmlPageTail =
    "</pre>\n"
    "<br></br>\n"
    "<hr WIDTH=\"100%\">\n"
    "</body>\n"
    "</html>\n";

namespace {

constexpr char kLinkMark = '\xA7';
const char* const kRule = "<hr WIDTH=\"100%\">\n";

CString Escape(const CString& text, bool attribute) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"':
                if (attribute) out += "&quot;";
                else out += c;
                break;
            default: out += c; break;
        }
    }
    return out;
}

// Splits off a trailing line end, so markup can be closed before it.
CString TakeLineEnd(CString& text) {
    if (text.GetLength() > 0 && text.GetAt(text.GetLength() - 1) == '\n') {
        text = text.Left(text.GetLength() - 1);
        return CString("\n");
    }
    return CString();
}

// Text between an opening and a closing tag; the closing tag goes before
// the line end.
CString Wrapped(CString text, const char* open, const char* close) {
    const CString end = TakeLineEnd(text);
    return CString(open) + HtmlEscapeText(text) + close + end;
}

// A link line after its leading mark: target, "$", link text, closing mark,
// whatever follows. Only the first "$" and the first mark after it are
// markup; a line without "$" gives an empty anchor, and a link text without
// its closing mark is closed at the line end, so a damaged line never leaves
// an attribute or an anchor open for the rest of the page.
CString LinkHtml(CString line, const CString& indent, const CString& openText, const char* close) {
    const CString end = TakeLineEnd(line);
    const int dollar = line.Find('$');
    if (dollar < 0) return indent + "<a href=\"" + HtmlEscapeAttribute(line) + "\"></a>" + end;
    const CString target = line.Left(dollar);
    const CString rest = line.Mid(dollar + 1);
    const int mark = rest.Find(kLinkMark);
    CString out = indent + "<a href=\"" + HtmlEscapeAttribute(target) + "\">" + openText;
    if (mark < 0) return out + HtmlEscapeText(rest) + close + end;
    return out + HtmlEscapeText(rest.Left(mark)) + close + HtmlEscapeText(rest.Mid(mark + 1)) + end;
}

}  // namespace

CString HtmlEscapeText(const CString& text) { return Escape(text, false); }
CString HtmlEscapeAttribute(const CString& text) { return Escape(text, true); }

CString SiteHtmlLine(const CString& fileLine, const CString& linkColor) {
    CString line = fileLine.IsEmpty() ? CString(" ") : fileLine;
    line += "\n";
    const char c = line.GetAt(0);
    if (c == '6' || c == '5') return Wrapped(line.Mid(1), "<b>", "</b>");
    if (c == '2') return Wrapped(line.Mid(1), "<b><font size=\"5\">", "</font></b>");
    if (c == '~') return CString(kRule);
    if (c == kLinkMark) {
        // The blanks that open the link text move in front of the anchor, so
        // the underline starts at the first word.
        line = line.Mid(1);
        CString indent;
        const int dollar = line.Find('$');
        if (dollar >= 0) {
            while (line.GetAt(dollar + 1) == ' ') {
                line.Delete(dollar + 1);
                indent += ' ';
            }
        }
        const CString open = "<font color=\"" + HtmlEscapeAttribute(linkColor) + "\">";
        return LinkHtml(line, indent, open, "</font></a>");
    }
    if (c != ' ') line = line.Mid(1);
    return HtmlEscapeText(line);
}

CString PageHtmlLine(const CTextLine& textLine) {
    CString line(textLine.Text());
    // A piece of a longer line carries no style code: its text is copied whole.
    if (textLine.m_continued) return HtmlEscapeText(line);
    const char c = line.GetAt(0);
    if (c == '6' || c == '5') return Wrapped(line.Mid(1), "<b>", "</b>");
    if (c == '~') return CString(kRule);
    if (c == kLinkMark) return LinkHtml(line.Mid(1), CString(), CString(), "</a>");
    if (c != ' ') line = line.Mid(1);
    if (line.IsEmpty()) return CString("<p>\n");
    return HtmlEscapeText(line);
}

bool ConvertTextToHtml(const CString& source, const CString& destination, const HtmlColors& colors) {
    if (destination.IsEmpty()) return true;
    CStdioFile out;
    if (!out.Open(destination, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return false;
    CStdioFile in;
    const bool haveSource = in.Open(source, CFile::modeRead | CFile::typeText);
    bool written = out.WriteString(kHtmlPageHead);
    written = out.WriteString("<body bgcolor=\"" + HtmlEscapeAttribute(colors.background) + "\">\n") && written;
    written = out.WriteString(kRule) && written;
    written = out.WriteString("<pre>\n") && written;
    if (haveSource) {
        written = out.WriteString("<font color=\"" + HtmlEscapeAttribute(colors.text) + "\">\n") && written;
        CString line;
        while (written && in.ReadString(line)) written = out.WriteString(SiteHtmlLine(line, colors.link));
        written = out.WriteString("</font>\n") && written;
    }
    written = out.WriteString(kHtmlPageTail) && written;
    out.Close();
    in.Close();
    return written;
}

namespace {

CString ColorTag(const char* field) {
    int length = 0;
    while (length < 10 && field[length] != '\0') ++length;
    return CString(field, length);
}

// The open league's colour tags; without a league, those every league read
// starts with.
HtmlColors LeagueHtmlColors() {
    HtmlColors colors;
    if (g_league) {
        colors.text = ColorTag(g_league->m_htmlColors[0]);
        colors.background = ColorTag(g_league->m_htmlColors[1]);
        colors.link = ColorTag(g_league->m_htmlColors[2]);
    }
    return colors;
}

}  // namespace

bool ConvertTextToHtml(CString source, CString destination) {
    return ConvertTextToHtml(source, destination, LeagueHtmlColors());
}
