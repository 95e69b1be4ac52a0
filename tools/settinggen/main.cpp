// Placeholder until the level-design generator lands.
int main() { return 0; }
