// Placeholder until the stand-in art generator lands.
int main() { return 0; }
