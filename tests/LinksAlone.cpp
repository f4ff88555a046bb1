// A program that links one library whole and nothing above it.
int main() { return 0; }
