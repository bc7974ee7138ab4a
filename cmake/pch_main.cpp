// Anchor of a layer's precompiled Qt headers for the executables.
int main() { return 0; }
