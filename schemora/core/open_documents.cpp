/*
 * Keeps a fixed table of slots that pair open documents with their names. Registering takes the
 * first unused slot and raises the count, and does nothing when every slot is used. Renaming and
 * releasing find the slot by document pointer. A release during program close only clears the name
 * and leaves the slot taken.
 */
#include "schemora/core/open_documents.h"

OpenDocTable g_openDocs;

void ClearOpenDocNames()
{
    for (OpenDocSlot& slot : g_openDocs.slots)
        slot.name.clear();
}

void RegisterOpenDocument(std::string_view name, CSchemoraDoc* document)
{
    for (OpenDocSlot& slot : g_openDocs.slots) {
        if (slot.used)
            continue;
        slot.name = std::string(name);
        slot.document = document;
        slot.used = true;
        ++g_openDocs.count;
        return;
    }
}

void RenameOpenDocument(const CSchemoraDoc* document, std::string_view name)
{
    for (OpenDocSlot& slot : g_openDocs.slots)
        if (slot.used && slot.document == document) {
            slot.name = std::string(name);
            return;
        }
}

void ReleaseOpenDocument(CSchemoraDoc* document, bool programClosing)
{
    for (OpenDocSlot& slot : g_openDocs.slots) {
        if (!slot.used || slot.document != document)
            continue;
        slot.name.clear();
        if (!programClosing) {
            slot.document = nullptr;
            slot.used = false;
            if (g_openDocs.count > 0)
                --g_openDocs.count;
        }
        return;
    }
}
