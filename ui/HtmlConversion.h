#pragma once

#include "platform/text/CString.h"

class CTextLine;

// The head of every HTML page written from report text, from the doctype to
// "</head>", and the lines that end the page after the pre block.
extern const char* const kHtmlPageHead;
extern const char* const kHtmlPageTail;

// The three colour tags of an HTML page ("#RRGGBB").
struct HtmlColors {
    CString text = "#000000";
    CString background = "#EFEFDF";
    CString link = "#0000FF";
};

// Writes the report text file at source as an HTML page at destination, in
// the open league's HTML colours. An empty destination writes nothing; a
// source that cannot be opened gives a page without lines. False when the
// page could not be written.
bool ConvertTextToHtml(CString source, CString destination);
// The same with the colours given.
bool ConvertTextToHtml(const CString& source, const CString& destination, const HtmlColors& colors);

// Report text copied into a page is escaped, so a report line can never
// add markup of its own.
CString HtmlEscapeText(const CString& text);
CString HtmlEscapeAttribute(const CString& text);

// One line of the site conversion: the line as the file holds it, without
// its line end; the result ends with "\n".
CString SiteHtmlLine(const CString& line, const CString& linkColor);
// One line of a text page's own export: the line as the page read it.
CString PageHtmlLine(const CTextLine& line);
