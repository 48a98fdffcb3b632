// The keys: the arrows to the views and the yoke, the rest to the commands.
void view_key(int key)
{
    (void)key;
}

void yoke_key(int key)
{
    (void)key;
}

void APPLICATION_handlekey(int key)
{
    (void)key;
}
