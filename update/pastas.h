#pragma once
// The temporary and documents folders, each ending with the folder separator.
#include <QString>

// $TEMP when it names an existing folder, else the system's temporary folder.
QString PastaTemporaria();

// The user's Documents folder when it exists, else the home folder.
QString PastaDocumentos();
