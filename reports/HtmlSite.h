#pragma once

// Writes the open league's HTML site into the folder of the export options,
// with league.htm as its index page.
void ExportHtmlSite();
