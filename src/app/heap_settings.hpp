#pragma once
// How the C library's heap serves the game's large blocks. Called once, first thing at start-up.
namespace br {

// Blocks of a megabyte or more (song files, audio rings, pictures) get pages of their own, which go
// back to the system when freed. By default glibc raises that threshold to the size of the largest
// such block once it is freed, and serves later ones from the heap, where the holes one song leaves
// keep the resident set growing song after song.
void KeepLargeBlocksOffTheHeap();

}  // namespace br
