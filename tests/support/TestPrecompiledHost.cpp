// Builds the precompiled header that the tests share; the program itself does nothing.
int main()
{
    return 0;
}
