#pragma once

#include "platform/text/CString.h"

// Writes the open league's HTML site into the folder of the export options
// (made when missing; one without a root lies in the program folder), with
// league.htm as its index page. A folder that cannot be made or written gets
// its message and false.
bool ExportHtmlSite();

// The folder the site's pages go into, as the export names it: the
// destination of the export options with its backslash, in the program
// folder when it has no root.
CString HtmlSiteFolder();
