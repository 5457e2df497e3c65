// Shared helpers for the test suites live in this folder.
